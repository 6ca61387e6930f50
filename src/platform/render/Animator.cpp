/*
 * Stores animator parameters and remembers the last state played, without running any graph. The
 * setters and getters go through Lookup, which finds the parameter and checks its kind, so a wrong
 * name or kind is logged and then changes nothing or reads as false or 0. The values share one
 * double per parameter, whatever the kind. Play touches only the state name and the counter, never
 * the parameters.
 */
#include "Animator.h"

#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
using Kind = AnimatorParameter::Kind;

// Setting `param` replaces the whole list, names and kinds included, so the new list has to be
// built from the current one, as FieldTraits<AnimatorValues>::Read does.
const auto table =
    TypeTable<Animator>("Animator")
        .Property<bool>(
            "enabled", [](const Animator& a) { return a.enabled(); }, [](Animator& a, bool v) { a.SetEnabled(v); })
        .Field("parameters", &Animator::parameters)
        .Property<AnimatorValues>(
            "param", [](const Animator& a) { return AnimatorValues{a.parameters.items}; },
            [](Animator& a, AnimatorValues v) { a.parameters.items = std::move(v.items); })
        .Property<std::string>("playedState", [](const Animator& a) { return a.playedState(); })
        .Property<int>("playCount", [](const Animator& a) { return a.playCount(); })
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("SetInteger", &Animator::SetInteger)
        .Operation("SetFloat", &Animator::SetFloat)
        .Operation("Play", &Animator::Play);

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "a bool";
        case Kind::Trigger:
            return "a trigger";
        case Kind::Int:
            return "an int";
        case Kind::Float:
            return "a float";
    }
    return "?";
}
}  // namespace

// Const so that the getters can share it; the cast gives the setters a pointer they can write
// through. With `eitherFlag` a bool and a trigger pass for each other, while numbers still need
// their exact kind.
AnimatorParameter* Animator::Lookup(std::string_view name, Kind kind, bool eitherFlag) const {
    auto* p = const_cast<AnimatorParameters&>(parameters).Find(name);
    if (!p) {
        DevLog::Error("Animator {}: Animator.parameters has no parameter {}", gameObject().Path(), name);
        return nullptr;
    }
    const bool flags = eitherFlag && (p->kind == Kind::Bool || p->kind == Kind::Trigger);
    if (p->kind != kind && !flags) {
        DevLog::Error("Animator {}: parameter {} is {}, not {}", gameObject().Path(), name, KindName(p->kind),
                      KindName(kind));
        return nullptr;
    }
    return p;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Lookup(name, Kind::Bool)) p->value = value ? 1.0 : 0.0;
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Lookup(name, Kind::Trigger)) p->value = 1.0;
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Lookup(name, Kind::Trigger)) p->value = 0.0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Lookup(name, Kind::Int)) p->value = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Lookup(name, Kind::Float)) p->value = value;
}

// Reads triggers too, so a caller can see whether one is still set; SetBool, in contrast, refuses
// a trigger.
bool Animator::GetBool(const std::string& name) const {
    const auto* p = Lookup(name, Kind::Bool, true);
    return p && p->value != 0.0;
}

int Animator::GetInteger(const std::string& name) const {
    const auto* p = Lookup(name, Kind::Int);
    return p ? static_cast<int>(p->value) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto* p = Lookup(name, Kind::Float);
    return p ? static_cast<float>(p->value) : 0.0f;
}

// The name is not checked against anything. Playing "Wave" twice leaves `played` the same and
// raises `plays` by 2, which is how a repeat can be told.
void Animator::Play(const std::string& state) {
    played = state;
    ++plays;
}
