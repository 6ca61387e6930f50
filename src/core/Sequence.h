#pragma once
#include "GameController.h"
#include "UIFader.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "render/Material.h"
#include "render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Animator;
class RigidBody;
class VehicleController;

// The vocabulary that level intros, stops, finishes and screens are written in. A
// step names each piece of scene content once, as the member that holds it:
// `&AllStuff::pause_Btn` is the registry's AllStuff's field, `&FuelStation::arrow`
// the sequence's own (a member of the owner's type is read on the owner, any other
// on the component of that type the registry holds). Content that is missing never
// stops a sequence: the action that needs it writes one developer-log error naming
// the holder and the field ("AllStuff: pause_Btn is absent", "GameController:
// ref_Level_3 is absent", "Level_3: dropPoints[4] is absent (the list has 2)") and
// does nothing; the rest of the step goes on. Every component reaches its scene
// content this way, scripted or not: a component found by type (`Need(ptr)`), a
// child of its object (`Child(i)`), or content it reads through another component
// for its own work (`Through`) is reported in the same form, never by a retyped name.
//
// A stop written in it, top to bottom as the player sees it:
//
//   Routine FuelStation::SwitchControll() {
//       const Sequence s(*this);
//       s.Hide(&AllStuff::pause_Btn);
//       s.ToggleEngine();
//       s.Freeze();
//       s.Mute();
//       co_await Wait(1.2f);                                    // game time
//       s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
//       s.Show(&AllStuff::dialogue_Panel);
//       s.Say(&Level_3::clip2, &Level_3::dialogue2);
//       co_await Wait(0.5f);
//       s.ToggleEngine();
//       s.Release();
//       s.RestoreEngineSound();
//       s.Show(&Level_3::dropPoints, fuelStationNum);
//       co_await Wait(4.0f);
//       s.Hide(&AllStuff::dialogue_Panel);
//       if (boostSpeed) s.Hide(&FuelStation::arrow);
//       if (Timer* timer = s.Need<Timer>()) timer->stop = true;  // a registered component
//   }
//
// A Sequence is a view on its owner: make one where it is used (it costs nothing),
// and never keep a pointer it returned across a wait.
class Sequence {
    // References and shared assets, which have Need overloads of their own.
    template <class P>
    struct IsPointer : std::false_type {};
    template <class T>
    struct IsPointer<Ref<T>> : std::true_type {};
    template <class T>
    struct IsPointer<std::shared_ptr<T>> : std::true_type {};

public:
    explicit Sequence(const Component& owner) : owner(owner) {}

    // The engine of the owner: its registry, clock, random source and store.
    Engine& engine() const { return owner.engine(); }

    // --- Content ---------------------------------------------------------------

    // The registered component of type C, or null after "GameController: ref_X is absent".
    template <class C>
    C* Need() const {
        static_assert(GameController::Holds<C>(), "the registry holds no component of this type");
        GameController& registry = GameController::Instance(owner.engine());
        const Ref<C>& slot = *registry.Slot<C>();
        if (!slot) Missing(registry, &slot);
        return slot.Get();
    }

    // The component holding members of type C: the owner when it is a C, otherwise
    // the registered C (null after logging it).
    template <class C>
    C* Holder() const {
        if (auto* self = dynamic_cast<C*>(const_cast<Component*>(&owner))) return self;
        if constexpr (std::is_same_v<C, GameController>) {
            return &GameController::Instance(owner.engine());
        } else if constexpr (GameController::Holds<C>()) {
            return Need<C>();
        } else {
            NotHeld(typeid(C).name());
            return nullptr;
        }
    }

    // The member's value on its holder, or null when the holder is missing.
    template <class C, class M>
    M* Value(M C::*member) const {
        C* holder = Holder<C>();
        return holder ? &(holder->*member) : nullptr;
    }

    // The member's value, or `fallback` when its holder is missing (e.g. an index
    // read as -1, so that the element it picks is reported too).
    template <class C, class M>
    M Read(M C::*member, M fallback) const {
        const M* value = Value(member);
        return value ? *value : fallback;
    }

    // The target of a reference member, or null after logging it.
    template <class C, class T>
    T* Need(Ref<T> C::*member) const {
        C* holder = Holder<C>();
        if (!holder) return nullptr;
        const Ref<T>& ref = holder->*member;
        if (!ref) Missing(*holder, &ref);
        return ref.Get();
    }

    // The target of a shared asset member (a settings asset), or null after logging it.
    template <class C, class T>
    T* Need(std::shared_ptr<T> C::*member) const {
        C* holder = Holder<C>();
        if (!holder) return nullptr;
        const std::shared_ptr<T>& asset = holder->*member;
        if (!asset) Missing(*holder, &asset);
        return asset.get();
    }

    // A component found some other way (on an object, among its children), or null
    // after "<owner>: <its type> is absent".
    template <class T>
    requires std::is_base_of_v<Component, T> T* Need(T* component) const {
        if (!component) MissingComponent(typeid(T));
        return component;
    }

    // For a component's own work that leans on another's content rather than for a
    // scripted step: the target of a member of a registered component, or of the
    // registry itself, reported as the owner's need ("PlayerFollowCamera:
    // PlayerSelection.activePlayer is absent", "SoundController: GameController.ref_Constants
    // is absent", "MeasureDistance: GameController.ref_PlayerSelection is absent").
    template <class C, class T>
    T* Through(Ref<T> C::*member) const {
        C* holder = nullptr;
        if constexpr (std::is_same_v<C, GameController>) {
            holder = &GameController::Instance(owner.engine());
        } else {
            static_assert(GameController::Holds<C>(), "the registry holds no component of this type");
            GameController& registry = GameController::Instance(owner.engine());
            const Ref<C>& slot = *registry.Slot<C>();
            if (!slot) {
                MissingThrough(registry, &slot);
                return nullptr;
            }
            holder = slot.Get();
        }
        const Ref<T>& ref = holder->*member;
        if (!ref) MissingThrough(*holder, &ref);
        return ref.Get();
    }

    // A member that reads as false while missing (a template), or null after logging it.
    template <class C, class M>
    requires(!IsPointer<M>::value && std::is_constructible_v<bool, const M&>) M* Need(M C::*member) const {
        C* holder = Holder<C>();
        if (!holder) return nullptr;
        M& value = holder->*member;
        if (!value) Missing(*holder, &value);
        return value ? &value : nullptr;
    }

    // Two reference members that must name one object: true when they do, otherwise
    // a warning "<holder>: <a> is not the same object as <other holder>.<b>".
    template <class C, class D, class T>
    bool Same(Ref<T> C::*a, Ref<T> D::*b) const {
        C* first = Holder<C>();
        D* second = Holder<D>();
        if (!first || !second) return false;
        const Ref<T>& x = first->*a;
        const Ref<T>& y = second->*b;
        if (x.Get() == y.Get()) return true;
        NotSame(*first, &x, *second, &y);
        return false;
    }

    // Child `index` of the owner's object, or null after "<owner>: children[i] is
    // absent (the list has N)". Picked for a reference member of the owner, the
    // report names that member: "<owner>: activePlayer (children[i]) is absent ...".
    GameObject* Child(long index) const { return ChildOf(index, nullptr); }
    template <class C>
    GameObject* Child(long index, Ref<GameObject> C::*pickedFor) const {
        C* holder = Holder<C>();
        return holder ? ChildOf(index, &(holder->*pickedFor)) : nullptr;
    }

    // Element `index` of a list member (references or values), or null after logging it.
    template <class C, class E>
    auto Element(std::vector<E> C::*list, long index) const {
        C* holder = Holder<C>();
        using Result = decltype(ElementOf(std::declval<std::vector<E>&>(), 0));
        if (!holder) return Result{};
        std::vector<E>& items = holder->*list;
        if (index < 0 || static_cast<size_t>(index) >= items.size()) {
            MissingElement(*holder, &items, index, items.size());
            return Result{};
        }
        Result found = ElementOf(items, static_cast<size_t>(index));
        if (!found) MissingElement(*holder, &items, index, items.size());
        return found;
    }

    // --- Showing and placing ----------------------------------------------------

    // Activates (shows) or deactivates (hides) each named object, in the order given.
    template <class... Members>
    requires(!std::is_integral_v<Members> && ...) void Show(Members... members) const {
        (SetShown(Resolve(members), true), ...);
    }
    template <class... Members>
    requires(!std::is_integral_v<Members> && ...) void Hide(Members... members) const {
        (SetShown(Resolve(members), false), ...);
    }
    // Element `index` of a list of objects.
    template <class C>
    void Show(std::vector<Ref<GameObject>> C::*list, long index) const {
        SetShown(Element(list, index), true);
    }
    template <class C>
    void Hide(std::vector<Ref<GameObject>> C::*list, long index) const {
        SetShown(Element(list, index), false);
    }

    // Gives `object` the world position, then the world rotation, of `marker`.
    // Either may be a member (reference to an object) or an object already found.
    template <class A, class B>
    void Place(A object, B marker) const {
        PlaceAt(Resolve(object), Resolve(marker));
    }

    // The registry's minimap follows `object` (a member or an object already found).
    template <class A>
    void MapFollows(A object) const {
        MapFollowsObject(Resolve(object));
    }

    // Every material of the object's mesh renderer takes `texture` as its main
    // texture; `original` receives the materials.
    template <class A>
    void ApplyTexture(A container, const Texture& texture, std::vector<Material>& original) const {
        TextureObject(Resolve(container), texture, original);
    }

    // --- Saying and sounding ----------------------------------------------------

    // The typer's next voice := `clip`, then it starts typing `text`.
    template <class C, class D>
    void Say(AudioClipRef C::*clip, std::string D::*text) const {
        const AudioClipRef* voice = Value(clip);
        const std::string* line = Value(text);
        if (voice && line) Say(*voice, *line);
    }
    // Line `index` of a list of texts with the clip of the same index.
    template <class C, class D>
    void Say(std::vector<AudioClipRef> C::*clips, std::vector<std::string> D::*texts, long index) const {
        const AudioClipRef* voice = Element(clips, index);
        const std::string* line = Element(texts, index);
        if (voice && line) Say(*voice, *line);
    }
    void Say(const AudioClipRef& clip, const std::string& text) const;
    // Stops the line of the registry's typer, silently when there is no typer; true
    // when the typer has started a line (its panel and voice are then the caller's).
    bool StopSaying() const;

    // The background music's volume (0 to 1).
    void MusicVolume(float volume) const;

    // The registry's fader: `Fade(FadeOut, 1, 0)` darkens the screen over 1 s.
    void Fade(UIFader::FADE direction, float seconds, float delaySeconds) const;

    // --- Characters ---------------------------------------------------------------

    // The T of `character` (a member or an object already found; an animator, a
    // navigation agent): its own or the first one below it, or null after
    // "<owner>: <T> of <path> is absent".
    template <class T, class A>
    T* ComponentOf(A character) const {
        GameObject* object = Resolve(character);
        if (!object) return nullptr;
        T* found = object->template GetComponentInChildren<T>(true);
        if (!found) MissingComponent(*object, typeid(T));
        return found;
    }
    // A parameter or a state of an animator member; an absent animator is logged.
    template <class C>
    void SetBool(Ref<Animator> C::*animator, const std::string& name, bool value) const {
        SetBoolOn(Need(animator), name, value);
    }
    template <class C>
    void SetTrigger(Ref<Animator> C::*animator, const std::string& name) const {
        SetTriggerOn(Need(animator), name);
    }
    template <class C>
    void Play(Ref<Animator> C::*animator, const std::string& state) const {
        PlayOn(Need(animator), state);
    }

    // --- Containers --------------------------------------------------------------

    // An index into `list` drawn uniformly by the engine's random source, from 0 to
    // its size - 1 (0 for an empty list, whose use is then reported).
    template <class C, class E>
    int32_t Pick(std::vector<E> C::*list) const {
        const std::vector<E>* items = Value(list);
        return items ? PickBelow(items->size()) : 0;
    }
    // The truck's container: `PlayerSelection.containers[playerNum]`, or null after logging it.
    GameObject* TruckContainer() const;

    // --- The driving phase ---------------------------------------------------------

    // Arms both bonus objectives: hold a steady speed for `speedSeconds` (pays
    // `speedGold`), drive `crashSeconds` without damage (pays `crashGold`).
    void BonusObjectives(float speedSeconds, int32_t speedGold, float crashSeconds, int32_t crashGold) const;

    // --- The player's truck (the scene's VehicleController) ---------------------

    // Stops a running engine, starts a stopped one.
    void ToggleEngine() const;
    // Locks all six axes of the truck's rigid body; Release clears them.
    void Freeze() const;
    void Release() const;
    // The engine sound's cap: 0 while muted, 0.1 once restored.
    void Mute() const;
    void RestoreEngineSound() const;
    // The truck's controller, or null after "<owner>: VehicleController is absent".
    VehicleController* Truck() const;

    // The owner's type name, as its messages name it.
    std::string_view OwnerName() const;

    // Shows or hides an object already found; null does nothing (it was reported).
    static void SetShown(GameObject* object, bool shown);
    static void PlaceAt(GameObject* object, GameObject* marker);

protected:
    const Component& Owner() const { return owner; }

private:
    GameObject* ChildOf(long index, const void* pickedFor) const;

    template <class C>
    GameObject* Resolve(Ref<GameObject> C::*member) const {
        return Need(member);
    }
    template <class C, class T>
    GameObject* Resolve(Ref<T> C::*member) const {
        T* target = Need(member);
        return target ? &target->gameObject() : nullptr;
    }
    static GameObject* Resolve(GameObject* object) { return object; }

    template <class T>
    static T* ElementOf(std::vector<Ref<T>>& items, size_t i) {
        return items[i].Get();
    }
    template <class E>
    static E* ElementOf(std::vector<E>& items, size_t i) {
        return &items[i];
    }

    // "<holder type>: <field> is absent", the field named by the holder's type table.
    static void Missing(const Component& holder, const void* field);
    static void MissingElement(const Component& holder, const void* list, long index, size_t size);
    // "<owner>: <holder type>.<field> is absent".
    void MissingThrough(const Component& holder, const void* field) const;
    static void NotSame(const Component& first, const void* a, const Component& second, const void* b);
    // "<owner>: <type> is absent".
    void MissingComponent(const std::type_info& type) const;
    // A member of a type that is neither the owner's nor registered: a mistake in the sequence.
    void NotHeld(const char* type) const;
    RigidBody* TruckBody() const;
    void MissingComponent(const GameObject& object, const std::type_info& type) const;
    static void SetBoolOn(Animator* animator, const std::string& name, bool value);
    static void SetTriggerOn(Animator* animator, const std::string& name);
    static void PlayOn(Animator* animator, const std::string& state);
    int32_t PickBelow(size_t count) const;
    // A step of the layers above that none of them registered (see SequenceSteps).
    static void Unregistered(std::string_view step);
    void MapFollowsObject(GameObject* object) const;
    void TextureObject(GameObject* container, const Texture& texture, std::vector<Material>& original) const;

    const Component& owner;
};
