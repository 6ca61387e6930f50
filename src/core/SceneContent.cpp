/*
 * Writes the error lines for absent scene references and list elements, giving the requested index
 * beside the list's length.
 */
#include "SceneContent.h"

#include "engine/DevLog.h"

void SceneContent::Missing(std::string_view component, std::string_view field) {
    DevLog::Error("{}: {} is absent", component, field);
}

void SceneContent::MissingElement(std::string_view component, std::string_view field, long index, size_t size) {
    DevLog::Error("{}: {}[{}] is absent (the list has {})", component, field, index, size);
}
