/*
 * Turns the object a little each update: at a speed of 90, a frame of 1/60 s adds 1.5 degrees.
 */
#include "Img_Rotating.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Img_Rotating>("Img_Rotating").Field("speed", &Img_Rotating::speed);
}

void Img_Rotating::Update() { transform().Rotate(glm::vec3(0.0f, 0.0f, speed * engine().clock.frameTime)); }
