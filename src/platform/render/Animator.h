#pragma once
#include "AnimatorParameters.h"
#include "engine/Component.h"

#include <string>
#include <string_view>

// An animation state machine, as state: its parameters and the state last played.
// There is no graph of states headless; the game sets parameters and plays states,
// and scenarios read them (`Animator.param.IsTalking`, `Animator.playedState`).
// A trigger stays set until `ResetTrigger` (nothing consumes it without a graph).
// Setting a parameter that the scene did not declare writes one developer-log error
// naming the animator and the parameter, and changes nothing.
// Scene form: { "type": "Animator", "enabled": true,
//               "parameters": { "IsTalking": "bool", "call": "trigger" },
//               "param": { "IsTalking": true } }   (starting values; after "parameters")
class Animator : public Component {
public:
    AnimatorParameters parameters;

    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // False / 0 for an undeclared name (logged).
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Plays `state` from its start.
    void Play(const std::string& state);
    const std::string& playedState() const { return played; }
    int playCount() const { return plays; }  // how many times Play was called

private:
    // The parameter `name` of `kind`, or null after logging why not.
    AnimatorParameter* Lookup(std::string_view name, AnimatorParameter::Kind kind, bool eitherFlag = false) const;
    std::string played;
    int plays = 0;
};
