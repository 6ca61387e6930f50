"""A person of blocks with jointed limbs: nodes Hips (the root), Torso, Head, ArmL,
ArmR, LegL, LegR, each pivoting at its joint; animations "Idle" (breathing, a glance
round) and "Walk" (a one-second stride). The shirt is the material "Shirt"."""
import math

import palette as P
import shapes as S
from kit import Kit


def quat_x(degrees):
    a = math.radians(degrees) / 2
    return (math.sin(a), 0.0, 0.0, math.cos(a))


def quat_y(degrees):
    a = math.radians(degrees) / 2
    return (0.0, math.sin(a), 0.0, math.cos(a))


def person():
    kit = Kit()
    kit.material("Skin", P.SKIN)
    kit.material("Shirt", P.WHITE)
    kit.material("Trousers", P.DENIM)
    kit.material("Shoes", P.CHARCOAL)
    kit.material("Hair", P.HAIR)
    hips = kit.parts()
    S.bevel_box(hips["Trousers"], (0.36, 0.16, 0.22), (0, 0, 0), 0.04)
    root = kit.node("Hips", hips, translation=(0, 0.95, 0))
    torso = kit.parts()
    S.block(torso["Shirt"], (0.42, 0.55, 0.24), (0, 0.3, 0), top_inset=(-0.03, 0.0))
    S.bevel_box(torso["Skin"], (0.12, 0.08, 0.12), (0, 0.62, 0), 0.02)
    t = kit.node("Torso", torso, translation=(0, 0.08, 0), parent=root)
    head = kit.parts()
    S.sphere(head["Skin"], 0.13, (0, 0.13, 0), 5, 8, (1, 1.12, 1))
    S.sphere(head["Hair"], 0.135, (0, 0.19, -0.02), 4, 8, (1.02, 0.7, 1.05))
    kit.node("Head", head, translation=(0, 0.66, 0), parent=t)
    for name, x in (("ArmL", -0.27), ("ArmR", 0.27)):
        arm = kit.parts()
        S.bevel_box(arm["Shirt"], (0.12, 0.3, 0.13), (0, -0.14, 0), 0.03)
        S.bevel_box(arm["Skin"], (0.1, 0.3, 0.1), (0, -0.42, 0), 0.03)
        kit.node(name, arm, translation=(x, 0.52, 0), parent=t)
    for name, x in (("LegL", -0.1), ("LegR", 0.1)):
        leg = kit.parts()
        S.bevel_box(leg["Trousers"], (0.15, 0.82, 0.17), (0, -0.41, 0), 0.03)
        S.bevel_box(leg["Shoes"], (0.15, 0.09, 0.27), (0, -0.86, 0.05), 0.03)
        kit.node(name, leg, translation=(x, -0.04, 0), parent=root)
    nodes = {n["name"]: i for i, n in enumerate(kit.w.doc["nodes"])}
    times = [0, 0.25, 0.5, 0.75, 1.0]
    swing = [0, 28, 0, -28, 0]
    kit.w.animation("Walk", [
        (nodes["LegL"], "rotation", "LINEAR", times, [quat_x(a) for a in swing]),
        (nodes["LegR"], "rotation", "LINEAR", times, [quat_x(-a) for a in swing]),
        (nodes["ArmL"], "rotation", "LINEAR", times, [quat_x(-a * 0.8) for a in swing]),
        (nodes["ArmR"], "rotation", "LINEAR", times, [quat_x(a * 0.8) for a in swing]),
        (nodes["Hips"], "translation", "LINEAR", times, [(0, 0.95 + 0.03 * abs(math.cos(math.pi * t * 2)), 0)
                                                        for t in times]),
    ])
    idle_t = [0, 1, 2, 3, 4]
    kit.w.animation("Idle", [
        (nodes["Torso"], "scale", "LINEAR", idle_t, [(1, 1, 1), (1.02, 1.015, 1.02), (1, 1, 1), (1.02, 1.015, 1.02),
                                                     (1, 1, 1)]),
        (nodes["Head"], "rotation", "LINEAR", idle_t, [quat_y(0), quat_y(0), quat_y(25), quat_y(0), quat_y(0)]),
        (nodes["ArmL"], "rotation", "LINEAR", idle_t, [quat_x(0), quat_x(4), quat_x(0), quat_x(4), quat_x(0)]),
        (nodes["ArmR"], "rotation", "LINEAR", idle_t, [quat_x(0), quat_x(-4), quat_x(0), quat_x(-4), quat_x(0)]),
    ])
    # Talking: the hands rise and fall in steps, as a speaker gestures.
    kit.w.animation("Talk", [
        (nodes["ArmR"], "rotation", "STEP", [0, 0.5, 1.0, 1.5], [quat_x(-35), quat_x(-15), quat_x(-40), quat_x(-35)]),
        (nodes["Head"], "rotation", "LINEAR", [0, 0.75, 1.5], [quat_y(-8), quat_y(8), quat_y(-8)]),
    ])
    return kit.bytes()
