#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>

// The catalogue of the game's analytics events: one operation per event, each
// building the event's name and handing it to the analytics service. Scenes bind the
// operations to buttons and to panels opening and closing (`MenuScreenOpen`,
// `Pause_Panel_Opened`, ...). Names with a level number take it, as a plain decimal,
// from the registry's `levelNum` (L, or L + 1) or from the stored "Level" (S) at
// the moment of the call. The end-of-level reward and rating events are logged only
// while `InitSuccessful`.
class FireBaseListener : public Component {
public:
    // The most recently created catalogue of `engine` (one per engine).
    static FireBaseListener* FireBaseListener_ins(Engine& engine);
    bool InitSuccessful = true;

    // The creation handler: this catalogue becomes its engine's `FireBaseListener_ins`.
    void Awake() override;

    // Where an event's level number comes from.
    enum class Number {
        None,
        L,
        LPlusOne,
        S
    };
    struct Entry {
        const char* operation;
        const char* prefix;
        Number number;
        const char* suffix;
        bool gated;  // logged only while `InitSuccessful`
    };

    // The name `entry` logs now in `engine`.
    static std::string EventName(Engine& engine, const Entry& entry);
    // Logs the event of `entry` (or nothing, for a gated one while not `InitSuccessful`).
    void Report(const Entry& entry) const;
};
