/*
 * Carries out the non-template half of a sequence's steps: acting on objects the header's
 * templates have already resolved, and writing the log line when one could not be. A failed lookup
 * is logged where it happens and yields null, and the helpers that receive that null do nothing,
 * so the rest of the step goes on. Log text is built from type tables and field addresses, not
 * typed names. Truck steps look the truck up again on each call and keep no pointer between them.
 * Speaking, the truck's container and the bonus objectives go to functions held by
 * `SequenceSteps::Registered()`, which must be set before such a step runs.
 */
#include "Sequence.h"

#include "SequenceSteps.h"
#include "SoundController.h"
#include "audio/AudioPlayer.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "minimap/MiniMap.h"
#include "physics/RigidBody.h"
#include "render/Animator.h"
#include "render/MeshRenderer.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/VehicleController.h"

#include <cassert>

namespace {
// `typeid` on the reference gives the holder's dynamic type, so a derived component is looked up
// as itself. The result can be null; `NameOf` then prints "?".
const TypeInfo* TableOf(const Component& holder) {
    return holder.typeInfo() ? holder.typeInfo() : TypeInfo::ForComponent(typeid(holder));
}

std::string_view NameOf(const TypeInfo* table) { return table ? std::string_view(table->name) : "?"; }

// Finds the name from the field's address inside `holder`, so callers must pass the address of the
// member itself, never of a copy. Without NDEBUG an unknown address stops at the assert; with it
// the placeholder text is logged.
std::string_view FieldOf(const TypeInfo* table, const Component& holder, const void* field) {
    std::string_view name = table ? table->FieldNameAt(&holder, field) : std::string_view();
    assert(!name.empty() && "a sequence names only fields of its holder's type table");
    return name.empty() ? "(a field outside the type table)" : name;
}

// The engine sound's loudest once a stop hands the truck back.
constexpr float restoredEngineVolume = 0.1f;
}  // namespace

void Sequence::Missing(const Component& holder, const void* field) {
    const TypeInfo* table = TableOf(holder);
    DevLog::Error("{}: {} is absent", NameOf(table), FieldOf(table, holder, field));
}

void Sequence::MissingElement(const Component& holder, const void* list, long index, size_t size) {
    const TypeInfo* table = TableOf(holder);
    DevLog::Error("{}: {}[{}] is absent (the list has {})", NameOf(table), FieldOf(table, holder, list), index, size);
}

void Sequence::MissingThrough(const Component& holder, const void* field) const {
    const TypeInfo* table = TableOf(holder);
    DevLog::Error("{}: {}.{} is absent", NameOf(TableOf(owner)), NameOf(table), FieldOf(table, holder, field));
}

// Called once both holders are found and their targets differ; one of the two references may be
// null, while two null ones count as the same.
void Sequence::NotSame(const Component& first, const void* a, const Component& second, const void* b) {
    const TypeInfo* one = TableOf(first);
    const TypeInfo* other = TableOf(second);
    DevLog::Warn("{}: {} is not the same object as {}.{}", NameOf(one), FieldOf(one, first, a), NameOf(other),
                 FieldOf(other, second, b));
}

// There is no object to ask here, only the static type sought; without a table the
// implementation's own type name is printed, which may be mangled.
void Sequence::MissingComponent(const std::type_info& type) const {
    const TypeInfo* table = TypeInfo::ForComponent(type);
    DevLog::Error("{}: {} is absent", NameOf(TableOf(owner)), table ? std::string_view(table->name) : type.name());
}

// The returned pointer is borrowed from the child list. `pickedFor` must be a field of the owner,
// since its name is looked up in the owner's table. Index 5 with 3 children logs "children[5] is
// absent (the list has 3)".
GameObject* Sequence::ChildOf(long index, const void* pickedFor) const {
    const auto& children = owner.gameObject().children();
    if (index >= 0 && static_cast<size_t>(index) < children.size()) return children[static_cast<size_t>(index)].get();
    const TypeInfo* table = TableOf(owner);
    if (pickedFor) {
        DevLog::Error("{}: {} (children[{}]) is absent (the list has {})", NameOf(table),
                      FieldOf(table, owner, pickedFor), index, children.size());
    } else {
        DevLog::Error("{}: children[{}] is absent (the list has {})", NameOf(table), index, children.size());
    }
    return nullptr;
}

void Sequence::NotHeld(const char* type) const {
    DevLog::Error("{}: reads a member of {}, which is neither its own type nor registered", NameOf(TableOf(owner)),
                  type);
    // The message is logged first, so it is written before the assert ends the program. With
    // NDEBUG, `Holder` returns null and the step is skipped.
    assert(false && "a sequence reads members of its owner or of registered components only");
}

std::string_view Sequence::OwnerName() const { return NameOf(TableOf(owner)); }

void Sequence::SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// With either one null the object keeps both its position and its rotation.
void Sequence::PlaceAt(GameObject* object, GameObject* marker) {
    if (object && marker) object->transform.PlaceAt(marker->transform);
}

void Sequence::MapFollowsObject(GameObject* object) const {
    // Checked before the map is looked up, so an absent object does not also bring a report about
    // the minimap.
    if (!object) return;
    if (MiniMap* map = Need<MiniMap>()) map->target = object;
}

void Sequence::TextureObject(GameObject* container, const Texture& texture, std::vector<Material>& original) const {
    if (!container) return;
    auto* renderer = Need(container->GetComponent<MeshRenderer>());
    // Returning here leaves the caller's `original` as it was.
    if (!renderer) return;
    for (Material& material : renderer->materials) material.mainTexture = texture.path;
    original = renderer->materials;
}

void Sequence::Say(const AudioClipRef& clip, const std::string& text) const {
    if (auto say = SequenceSteps::Registered().say) {
        say(*this, clip, text);
    } else {
        Unregistered("Say");
    }
}

bool Sequence::StopSaying() const {
    auto stop = SequenceSteps::Registered().stopSaying;
    if (!stop) Unregistered("StopSaying");
    // The `&&` keeps an unregistered step from being called; the answer is then false, as if no
    // line had started.
    return stop && stop(*this);
}

void Sequence::MusicVolume(float volume) const {
    if (AudioPlayer* music = Need(&SoundController::ref_AudioSourceBG)) music->SetVolume(volume);
}

void Sequence::Fade(UIFader::FADE direction, float seconds, float delaySeconds) const {
    if (UIFader* fader = Need<UIFader>()) fader->Fade(direction, seconds, delaySeconds);
}

// Searches by type instead of reading a registry slot, so the truck needs no registration.
VehicleController* Sequence::Truck() const { return Need(owner.engine().FindObjectOfType<VehicleController>()); }

RigidBody* Sequence::TruckBody() const {
    VehicleController* truck = Truck();
    // `Truck` has already logged the absence; going on would dereference null.
    if (!truck) return nullptr;
    return Need(truck->gameObject().GetComponent<RigidBody>());
}

void Sequence::ToggleEngine() const {
    VehicleController* truck = Truck();
    if (!truck) return;
    if (auto* engine = Need(truck->gameObject().GetComponent<DrivenVehicle>())) engine->ToggleEngine();
}

void Sequence::Freeze() const {
    if (RigidBody* body = TruckBody()) body->constraints = BodyConstraints::All();
}

// Clears every constraint, including any set before `Freeze`; the earlier value is not kept.
void Sequence::Release() const {
    if (RigidBody* body = TruckBody()) body->constraints = BodyConstraints::None();
}

void Sequence::Mute() const {
    if (VehicleController* truck = Truck()) truck->engineVolumeCap = 0.0f;
}

// Sets the fixed cap, not the one in force before `Mute`.
void Sequence::RestoreEngineSound() const {
    if (VehicleController* truck = Truck()) truck->engineVolumeCap = restoredEngineVolume;
}

void Sequence::MissingComponent(const GameObject& object, const std::type_info& type) const {
    const TypeInfo* info = TypeInfo::ForComponent(type);
    DevLog::Error("{}: {} of {} is absent", NameOf(TableOf(owner)), NameOf(info), object.Path());
}

void Sequence::SetBoolOn(Animator* animator, const std::string& name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void Sequence::SetTriggerOn(Animator* animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void Sequence::PlayOn(Animator* animator, const std::string& state) {
    if (animator) animator->Play(state);
}

// The upper bound is exclusive: a list of 3 asks for `Range(0, 3)` and gets 0, 1 or 2.
int32_t Sequence::PickBelow(size_t count) const { return owner.engine().random.Range(0, static_cast<int>(count)); }

GameObject* Sequence::TruckContainer() const {
    if (auto container = SequenceSteps::Registered().truckContainer) return container(*this);
    Unregistered("TruckContainer");
    return nullptr;
}

void Sequence::BonusObjectives(float speedSeconds, int32_t speedGold, float crashSeconds, int32_t crashGold) const {
    if (auto arm = SequenceSteps::Registered().bonusObjectives) {
        arm(*this, speedSeconds, speedGold, crashSeconds, crashGold);
    } else {
        Unregistered("BonusObjectives");
    }
}

void Sequence::Unregistered(std::string_view step) { DevLog::Error("Sequence: no {} step is registered", step); }
