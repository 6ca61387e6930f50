// The scenario commands that need nothing beyond the engine.
#include "MemberAccess.h"
#include "ScenarioCommands.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "engine/Scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace {

using Args = std::vector<std::string>;
using ScenarioCommands::Unquote;

// The whole word must be a number: "12x" stops at the x and is refused, as is an empty word.
// from_chars ignores the locale and also takes "inf" and "nan", so callers have to check the range
// themselves.
bool ParseNumber(const std::string& word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// What `frames` and `wait` may run in one command: frame counts are ints.
constexpr int maxFrames = std::numeric_limits<int>::max();
constexpr double minFps = 3.0;  // frames of at most Clock::maxFrameTime
constexpr double maxFps = 10000.0;

// A whole number of frames that one command may run (NaN and infinity are not).
bool FrameCount(double count) { return count >= 0 && count <= maxFrames && count == std::floor(count); }

// For commands with a fixed number of arguments. Callers hand a result that is not Ok straight
// back, so the lines after this check may index args up to `count`.
ScenarioResult NeedArgs(const Args& args, size_t count, const char* usage) {
    if (args.size() == count) return ScenarioResult::Ok();
    return ScenarioResult::Bad(std::string("usage: ") + usage);
}

bool IsOk(const ScenarioResult& r) { return r.kind == ScenarioResult::Kind::Ok; }

// Numbers compare with a small relative tolerance: float fields hold 0.9 as 0.899999976.
bool NearlyEqual(const Value& a, const Value& b) {
    if (a.IsNumber() && b.IsNumber()) {
        const double x = a.AsNumber(), y = b.AsNumber();
        // The tolerance is 1e-5 for numbers up to 1 and grows with the larger one beyond that:
        // 1000000 and 1000005 differ by 5, less than about 10, and count as equal.
        return std::abs(x - y) <= 1e-5 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (a.IsList() && b.IsList()) {
        if (a.AsList().size() != b.AsList().size()) return false;
        for (size_t i = 0; i < a.AsList().size(); ++i) {
            // Elements go through the same comparison, so numbers deep inside nested lists and
            // maps get the tolerance too.
            if (!NearlyEqual(a.AsList()[i], b.AsList()[i])) return false;
        }
        return true;
    }
    if (a.IsMap() && b.IsMap()) {
        // Once the keys are equal, values can be paired by position.
        if (a.AsMap().keys != b.AsMap().keys) return false;
        for (size_t i = 0; i < a.AsMap().values.size(); ++i) {
            if (!NearlyEqual(a.AsMap().values[i], b.AsMap().values[i])) return false;
        }
        return true;
    }
    // Other kinds, and two values of different kinds, must match exactly.
    return a == b;
}

// `~`: within 0.01 (and a hair for the decimal-to-binary rounding of both sides).
constexpr double nearBy = 0.01 + 1e-9;

// `~` on lists of numbers (positions, Euler angles): each element within 0.01.
bool Within(const Value& actual, const Value& expected, std::string& bad) {
    const auto& a = actual.AsList();
    const auto& e = expected.AsList();
    const auto number = [](const Value& v) { return v.IsNumber(); };
    // Checked before the sizes, so a list holding something other than numbers is reported as a
    // misuse of the operator and not as a failed expectation.
    if (!std::all_of(a.begin(), a.end(), number) || !std::all_of(e.begin(), e.end(), number)) {
        bad = "operator ~ needs numbers or lists of numbers, got " + actual.ToText() + " and " + expected.ToText();
        return false;
    }
    // Lists of different lengths are a plain mismatch; `bad` stays empty.
    if (a.size() != e.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].AsNumber() - e[i].AsNumber()) > nearBy) return false;
    }
    return true;
}

// Compares `actual OP expected`; false with `bad` set when OP does not apply.
bool Compare(const Value& actual, const std::string& op, const Value& expected, std::string& bad) {
    static const std::vector<std::string> operators{"==", "!=", "<", "<=", ">", ">=", "~"};
    // Unknown operators are caught before the values are looked at, which also leaves >= as the
    // one case for the last return.
    if (std::find(operators.begin(), operators.end(), op) == operators.end()) {
        bad = "unknown operator " + op;
        return false;
    }
    // Equality works on values of different kinds as well; the operators below need numbers, or
    // for ~ two lists of them.
    if (op == "==") return NearlyEqual(actual, expected);
    if (op == "!=") return !NearlyEqual(actual, expected);
    if (op == "~" && actual.IsList() && expected.IsList()) return Within(actual, expected, bad);
    if (!actual.IsNumber() || !expected.IsNumber()) {
        bad = "operator " + op + " needs numbers, got " + actual.ToText() + " and " + expected.ToText();
        return false;
    }
    const double a = actual.AsNumber(), e = expected.AsNumber();
    // The extra hair matters at the edge: 1.01 - 1 comes out slightly above 0.01 in binary, and
    // would fail against a bare 0.01.
    if (op == "~") return std::abs(a - e) <= nearBy;
    if (op == "<") return a < e;
    if (op == "<=") return a <= e;
    if (op == ">") return a > e;
    return a >= e;
}

// A long word (a value nested thousands deep) is shown by its start only.
std::string Shortened(const std::string& word) { return word.size() <= 80 ? word : word.substr(0, 80) + "..."; }

// The error quotes the word as the scenario gave it, shortened, so that a huge value does not fill
// the report.
ScenarioResult ParseValue(const std::string& word, Value& out) {
    std::string error;
    if (!Value::Parse(word, out, error)) return ScenarioResult::Bad(error + " " + Shortened(word));
    return ScenarioResult::Ok();
}

// Reads args[0] and args[1] unchecked: callers must have made sure of two arguments first.
ScenarioResult Access(ScenarioContext& context, const Args& args, MemberAccess& access) {
    std::string error;
    if (!access.Resolve(context, args[0], args[1], error)) return ScenarioResult::Bad(error);
    return ScenarioResult::Ok();
}

// Writes `result` just when nothing is found, so a caller returns it on null and ignores it
// otherwise.
GameObject* ObjectArg(ScenarioContext& context, const std::string& path, ScenarioResult& result) {
    GameObject* object = context.FindObject(path);
    if (!object) result = ScenarioResult::Bad("no object at " + path);
    return object;
}

ScenarioResult Fresh(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 0, "fresh"); !IsOk(r)) return r;
    Profile::Reset(context.engine);
    return ScenarioResult::Ok();
}

ScenarioResult LoadScene(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 1, "scene NAME|PATH"); !IsOk(r)) return r;
    std::string error;
    if (!context.engine.scenes.LoadSceneNow(Unquote(args[0]), &error)) return ScenarioResult::Bad(error);
    // One frame runs before the next command, which therefore sees the scene after its first
    // update. A scene that fails to load runs none.
    context.RunFrames(1);
    return ScenarioResult::Ok();
}

ScenarioResult ExpectScene(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 1, "expect-scene NAME"); !IsOk(r)) return r;
    Scene* scene = context.engine.scenes.activeScene();
    // A missing scene is compared as a name too, so the command fails with a readable actual value
    // instead of following a null pointer.
    const std::string actual = scene ? scene->name : "(no scene)";
    if (actual == Unquote(args[0])) return ScenarioResult::Ok();
    return ScenarioResult::Failed("scene " + Unquote(args[0]), actual);
}

ScenarioResult Frames(const Args& args, ScenarioContext& context) {
    double count = 0;
    // The count is read as a double and checked before the cast: 2.5, -1 or a number beyond int
    // would otherwise be cut or overflow.
    if (args.size() != 1 || !ParseNumber(args[0], count) || !FrameCount(count)) {
        return ScenarioResult::Bad("usage: frames N (a whole number from 0 to " + std::to_string(maxFrames) + ")");
    }
    context.RunFrames(static_cast<int>(count));
    return ScenarioResult::Ok();
}

// Exactly round(S x fps) frames, so that `wait 0.06` at 100 fps is 6 frames, not 7.
ScenarioResult WaitSeconds(const Args& args, ScenarioContext& context) {
    double seconds = 0;
    // The sign needs its own check: -0.001 s at 60 fps is -0.06 frames, which rounds to minus zero
    // and would pass FrameCount. In the other direction, 0.001 s is a valid wait of 0 frames.
    if (args.size() != 1 || !ParseNumber(args[0], seconds) || seconds < 0 ||
        !FrameCount(std::round(seconds * context.fps))) {
        return ScenarioResult::Bad("usage: wait SECONDS (0 or more, at most " + std::to_string(maxFrames) + " frames)");
    }
    context.RunFrames(static_cast<int>(std::round(seconds * context.fps)));
    return ScenarioResult::Ok();
}

// Frames longer than the clock's cap (1/3 s) would not advance time by 1/fps.
ScenarioResult Fps(const Args& args, ScenarioContext& context) {
    double fps = 0;
    // Written as a negated "inside the range" because NaN fails both comparisons and is refused
    // this way; "below or above" would let it through.
    if (args.size() != 1 || !ParseNumber(args[0], fps) || !(fps >= minFps && fps <= maxFps)) {
        return ScenarioResult::Bad(fmt::format("usage: fps N (from {} to {})", minFps, maxFps));
    }
    context.fps = fps;
    return ScenarioResult::Ok();
}

ScenarioResult TimeScale(const Args& args, ScenarioContext& context) {
    double scale = 0;
    if (args.size() != 1) return ScenarioResult::Bad("usage: timescale X (0 to 100)");
    // A word that is no number and a number out of range get the same message, with the range
    // taken from the clock itself.
    if (!ParseNumber(args[0], scale) || !Clock::ValidTimeScale(scale)) {
        return ScenarioResult::Bad(std::string(Clock::TimeScaleRange()) + ", got " + args[0]);
    }
    context.engine.clock.timeScale = static_cast<float>(scale);
    return ScenarioResult::Ok();
}

ScenarioResult Call(const Args& args, ScenarioContext& context) {
    // An operation may take no arguments, so the path and the member are enough.
    if (args.size() < 2) return ScenarioResult::Bad("usage: call PATH Component.Operation [ARG...]");
    MemberAccess access;
    if (auto r = Access(context, args, access); !IsOk(r)) return r;
    // Values start at the third word: args[2] becomes values[0]. All are parsed before the call,
    // so a bad one leaves the operation unrun.
    std::vector<Value> values(args.size() - 2);
    for (size_t i = 2; i < args.size(); ++i) {
        if (auto r = ParseValue(args[i], values[i - 2]); !IsOk(r)) return r;
    }
    std::string error;
    if (!access.Call(values, error)) return ScenarioResult::Bad(error);
    return ScenarioResult::Ok();
}

ScenarioResult Set(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 3, "set PATH Component.member VALUE"); !IsOk(r)) return r;
    MemberAccess access;
    if (auto r = Access(context, args, access); !IsOk(r)) return r;
    Value value;
    // The value is parsed before anything is written, so a malformed one leaves the member as it
    // was.
    if (auto r = ParseValue(args[2], value); !IsOk(r)) return r;
    std::string error;
    if (!access.Write(value, error)) return ScenarioResult::Bad(error);
    return ScenarioResult::Ok();
}

ScenarioResult Expect(const Args& args, ScenarioContext& context) {
    if (args.size() != 3 && args.size() != 4) {
        return ScenarioResult::Bad("usage: expect PATH Component.member [OP] VALUE");
    }
    MemberAccess access;
    if (auto r = Access(context, args, access); !IsOk(r)) return r;
    // Three words mean equality: `expect PATH M 5` is the same as `expect PATH M == 5`. The value
    // is the last word in both forms, hence args.back() below.
    const std::string op = args.size() == 4 ? args[2] : "==";
    Value expected, actual;
    if (auto r = ParseValue(args.back(), expected); !IsOk(r)) return r;
    std::string error;
    if (!access.Read(actual, error)) return ScenarioResult::Bad(error);
    std::string bad;
    const bool held = Compare(actual, op, expected, bad);
    // Compare returns false for a mismatch and for an operator that does not fit, so `bad` has to
    // be looked at first. Bad means that the command makes no sense, Failed that the expectation
    // did not hold.
    if (!bad.empty()) return ScenarioResult::Bad(bad);
    if (held) return ScenarioResult::Ok();
    // The default operator is left out of the report: a failed == 5 shows as "5", a failed < 5 as
    // "< 5".
    const std::string shown = op == "==" ? expected.ToText() : op + " " + expected.ToText();
    return ScenarioResult::Failed(args[1] + " " + shown, actual.ToText());
}

ScenarioResult ExpectActive(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 2, "expect-active PATH true|false"); !IsOk(r)) return r;
    // Other words are refused here, since the comparison below would take a misspelt "ture" as
    // false.
    if (args[1] != "true" && args[1] != "false") return ScenarioResult::Bad("usage: expect-active PATH true|false");
    ScenarioResult result;
    GameObject* object = ObjectArg(context, args[0], result);
    if (!object) return result;
    const bool expected = args[1] == "true";
    if (object->activeSelf() == expected) return ScenarioResult::Ok();
    return ScenarioResult::Failed(args[0] + " active " + args[1], object->activeSelf() ? "true" : "false");
}

// Shared by `show` and `hide`; the lambdas at the registration supply `active`, which also picks
// the usage text.
ScenarioResult SetActive(const Args& args, ScenarioContext& context, bool active) {
    if (auto r = NeedArgs(args, 1, active ? "show PATH" : "hide PATH"); !IsOk(r)) return r;
    ScenarioResult result;
    GameObject* object = ObjectArg(context, args[0], result);
    if (!object) return result;
    object->SetActive(active);
    return ScenarioResult::Ok();
}

ScenarioResult LogExpect(const Args& args, ScenarioContext& context) {
    if (auto r = NeedArgs(args, 1, "log-expect \"TEXT\""); !IsOk(r)) return r;
    const std::string wanted = Unquote(args[0]);
    const auto& lines = DevLog::Lines();
    // A reference into the context, so the position carries over from one log-expect to the next.
    size_t& cursor = context.logCursor;
    for (size_t i = cursor; i < lines.size(); ++i) {
        if (lines[i].find(wanted) != std::string::npos) {
            // The next search starts after the match, so expectations must follow the order of the
            // log and one line cannot satisfy two. With lines A, B, C, finding B moves the cursor
            // to 2, and a later search for A fails. A failed search leaves the cursor alone.
            cursor = i + 1;
            return ScenarioResult::Ok();
        }
    }
    // The last line is quoted only if it lies past the cursor; an older one was already used up or
    // skipped.
    const std::string last = lines.size() > cursor ? "\"" + lines.back() + "\" as the last line" : "no new line";
    return ScenarioResult::Failed("log line \"" + wanted + "\"", last);
}

// The initializer runs the lambda during static initialization, which registers the commands
// without a call from elsewhere. The bool exists to give that code a place to run.
const bool registered = [] {
    using ScenarioCommands::Register;
    Register("fresh", Fresh);
    Register("scene", LoadScene);
    Register("expect-scene", ExpectScene);
    Register("frames", Frames);
    Register("wait", WaitSeconds);
    Register("fps", Fps);
    Register("timescale", TimeScale);
    Register("call", Call);
    Register("set", Set);
    Register("expect", Expect);
    Register("expect-active", ExpectActive);
    Register("show", [](const Args& a, ScenarioContext& c) { return SetActive(a, c, true); });
    Register("hide", [](const Args& a, ScenarioContext& c) { return SetActive(a, c, false); });
    Register("log-expect", LogExpect);
    return true;
}();

}  // namespace
