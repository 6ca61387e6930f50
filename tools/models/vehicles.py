"""The trucks of the showroom and the city's cars: bevelled bodies, glass, lights, and
wheels as named nodes (WheelFL, WheelFR, WheelRL, WheelRR) at their axles so that the
game can spin and steer them; the brake lights are a node of their own."""
import math

import palette as P
import shapes as S
import textures


def wheel(kit, name, radius, width, side, translation, parent=None):
    """A tyre with its hub on the outer side (`side` -1 left, +1 right), axle along x."""
    p = kit.parts()
    S.cylinder(p["Tyre"], radius, width, (0, 0, 0), "x", 14)
    S.cylinder(p["Hub"], radius * 0.62, 0.04, (side * (width / 2 + 0.01), 0, 0), "x", 10)
    S.cylinder(p["Hub"], radius * 0.22, 0.06, (side * (width / 2 + 0.04), 0, 0), "x", 6)
    for k in range(5):
        a = 2 * math.pi * k / 5
        S.bevel_box(p["Tyre"], (0.03, radius * 0.12, radius * 0.12),
                    (side * (width / 2 + 0.035), math.cos(a) * radius * 0.42, math.sin(a) * radius * 0.42), 0.0)
    return kit.node(name, p, translation=translation, parent=parent)


def vehicle_materials(kit, paint):
    kit.material("Paint", paint)
    kit.material("Glass", P.GLASS, ("glass", lambda: textures.tinted(30, [1, 1, 1], 0.18, 64, 4)))
    kit.material("Trim", P.CHARCOAL)
    kit.material("Chrome", P.CHROME)
    kit.material("Tyre", P.RUBBER)
    kit.material("Hub", P.STEEL)
    kit.material("Lights", P.HEADLIGHT, emissive=[0.5, 0.48, 0.4])
    kit.material("BrakeLights", P.TAILLIGHT, emissive=[0.15, 0.0, 0.0])


def lights(p, half_w, z_front, z_back, y, w=0.32, h=0.16):
    for s in (-1, 1):
        S.bevel_box(p["Lights"], (w, h, 0.06), (s * (half_w - w / 2 - 0.08), y, z_front), 0.02)


CARS = {
    # kind: (width, height, length, track, wheelbase, wheel radius)
    "sedan": (1.8, 1.2, 4.2, 1.6, 2.6, 0.35),
    "hatch": (1.7, 1.3, 3.6, 1.5, 2.3, 0.33),
    "van": (2.0, 2.0, 5.2, 1.8, 3.2, 0.40),
    "bus": (2.5, 3.0, 10.0, 2.1, 6.0, 0.50),
}


def car(kind, paint):
    """A car standing on its wheels, origin at the wheels' centre height (the axles' plane)."""
    kit = kit_for(paint)
    w, h, length, track, base, r = CARS[kind]
    hw, hl = w / 2, length / 2
    y0 = -r * 0.55
    p = kit.parts()
    if kind in ("sedan", "hatch"):
        belt = y0 + h * 0.5
        S.bevel_box(p["Paint"], (w, belt - y0, length), (0, (y0 + belt) / 2, 0), 0.14)
        back = -hl + (0.55 if kind == "sedan" else 0.15)
        front = hl - (1.15 if kind == "sedan" else 1.0)
        top = y0 + h
        S.block(p["Glass"], (w - 0.1, top - belt - 0.06, front - back), (0, (belt + top - 0.06) / 2, (front + back) / 2),
                top_inset=(0.14, 0.32 if kind == "sedan" else 0.2), top_shift=(0, -0.1 if kind == "sedan" else -0.15))
        roof_len = front - back - (0.64 if kind == "sedan" else 0.4)
        S.bevel_box(p["Paint"], (w - 0.34, 0.07, roof_len),
                    (0, top - 0.03, (front + back) / 2 - (0.1 if kind == "sedan" else 0.15)), 0.03)
        lights(p, hw, hl + 0.0, -hl, y0 + h * 0.36)
        for s in (-1, 1):
            S.bevel_box(p["Trim"], (0.08, 0.12, 0.18), (s * (hw + 0.04), belt + 0.08, front - 0.1), 0.02)
        bumper_y = y0 + 0.12
    elif kind == "van":
        S.bevel_box(p["Paint"], (w, h * 0.95, length - 0.9), (0, y0 + h * 0.475, -0.45), 0.12)
        S.block(p["Paint"], (w, h * 0.45, 0.9), (0, y0 + h * 0.225, hl - 0.45), top_inset=(0.0, 0.0))
        S.block(p["Glass"], (w - 0.08, h * 0.42, 0.7), (0, y0 + h * 0.66, hl - 0.55), top_inset=(0.06, 0.25),
                top_shift=(0, -0.25))
        for s in (-1, 1):
            S.bevel_box(p["Glass"], (0.04, h * 0.3, 1.0), (s * (hw + 0.005), y0 + h * 0.7, hl - 1.5), 0.0)
            S.bevel_box(p["Trim"], (0.04, 0.18, length - 1.2), (s * (hw + 0.01), y0 + 0.25, -0.3), 0.0)
        lights(p, hw, hl + 0.0, -hl, y0 + h * 0.22)
        bumper_y = y0 + 0.12
    else:  # bus
        S.bevel_box(p["Paint"], (w, h, length), (0, y0 + h / 2 + 0.05, 0), 0.18)
        for s in (-1, 1):
            S.bevel_box(p["Glass"], (0.04, h * 0.32, length - 1.6), (s * (hw + 0.005), y0 + h * 0.66, -0.3), 0.0)
            S.bevel_box(p["Trim"], (0.05, 0.22, length - 0.4), (s * (hw + 0.01), y0 + 0.3, 0), 0.0)
        S.bevel_box(p["Glass"], (w - 0.3, h * 0.45, 0.04), (0, y0 + h * 0.62, hl + 0.01), 0.0)
        S.bevel_box(p["Trim"], (0.9, h * 0.62, 0.04), (hw - 0.6, y0 + h * 0.36, hl + 0.005), 0.0)
        S.bevel_box(p["Trim"], (w - 0.6, 0.25, 0.04), (0, y0 + h * 0.92, hl + 0.01), 0.0)
        lights(p, hw, hl + 0.02, -hl, y0 + 0.45, 0.4, 0.2)
        bumper_y = y0 + 0.15
    for z in (hl, -hl):
        S.bevel_box(p["Trim"], (w + 0.04, 0.2, 0.16), (0, bumper_y, z), 0.05)
    body = kit.node("Body", p)
    brake = kit.parts()
    for s in (-1, 1):
        S.bevel_box(brake["BrakeLights"], (0.34, 0.16, 0.06), (s * (hw - 0.25), y0 + min(h * 0.4, 0.7), -hl - 0.02),
                    0.02)
    kit.node("BrakeLights", brake, parent=body)
    for tag, x, z in (("FL", -track / 2, base / 2), ("FR", track / 2, base / 2), ("RL", -track / 2, -base / 2),
                      ("RR", track / 2, -base / 2)):
        wheel(kit, "Wheel" + tag, r, 0.24 if kind != "bus" else 0.32, -1 if x < 0 else 1, (x, 0, z))
    return kit.bytes()


def car_lamps(kind):
    """The lit lamps of car `kind`, in the car's own frame and drawn over its dim ones: the
    brake lights ("BrakeLit") and the indicators at the four corners, each side a node of its
    own ("IndicatorL", "IndicatorR"), which the traffic shows while a car brakes or turns."""
    from kit import Kit
    kit = Kit()
    kit.material("BrakeLit", P.TAILLIGHT, emissive=[1.0, 0.12, 0.06])
    kit.material("Indicator", P.HEADLIGHT, emissive=[1.0, 0.55, 0.05])
    w, h, length, track, base, r = CARS[kind]
    hw, hl = w / 2, length / 2
    y0 = -r * 0.55
    brake = kit.parts()
    for s in (-1, 1):
        S.bevel_box(brake["BrakeLit"], (0.36, 0.18, 0.05), (s * (hw - 0.25), y0 + min(h * 0.4, 0.7), -hl - 0.05),
                    0.02)
    kit.node("BrakeLit", brake)
    y = y0 + min(h * 0.4, 0.7) - 0.16
    for name, s in (("IndicatorL", -1), ("IndicatorR", 1)):
        p = kit.parts()
        for z in (hl + 0.05, -hl - 0.05):
            S.bevel_box(p["Indicator"], (0.2, 0.1, 0.05), (s * (hw - 0.12), y, z), 0.01)
        S.bevel_box(p["Indicator"], (0.05, 0.08, 0.2), (s * (hw + 0.03), y, hl - 0.5), 0.01)
        kit.node(name, p)
    return kit.bytes()


def kit_for(paint):
    from kit import Kit
    kit = Kit()
    vehicle_materials(kit, paint)
    return kit


TRUCKS = [
    # name, cab paint, stripe, shape
    ("tanker_runner", P.RED, P.SUN, "bonnet"),
    ("tanker_hauler", P.SKY, P.NAVY, "flat"),
    ("tanker_titan", P.SUN, P.CHARCOAL, "sleeper"),
]


def tanker(index):
    """Truck `index` of the showroom in the driven truck's frame: wheels at (+-1.1, 0, +-2.5),
    radius 0.5; "Body" (cab, chassis, lights, mirrors, stacks), "Tank" (its paint is the
    material "TankPaint", which a mission may re-texture) and the four wheels."""
    name, paint, stripe, shape = TRUCKS[index]
    kit = kit_for(paint)
    kit.material("TankPaint", P.WHITE, (f"livery{index}", lambda: textures.livery(stripe, paint, 40 + index)))
    kit.material("Stripe", stripe)
    p = kit.parts()
    S.bevel_box(p["Trim"], (1.5, 0.35, 7.4), (0, 0.6, -0.1), 0.05)  # chassis rails
    for s in (-1, 1):
        S.bevel_box(p["Chrome"], (0.5, 0.55, 1.1), (s * 1.0, 0.72, 0.9), 0.1)   # fuel tanks
        S.bevel_box(p["Paint"], (0.52, 0.1, 1.2), (s * 1.1, 1.05, 2.5), 0.03)    # front wings
        S.bevel_box(p["Trim"], (0.52, 0.1, 1.2), (s * 1.1, 1.05, -2.5), 0.03)    # rear wings
    if shape == "bonnet":
        S.bevel_box(p["Paint"], (2.3, 1.9, 1.6), (0, 1.85, 1.85), 0.16)          # cab
        S.block(p["Paint"], (1.9, 0.9, 1.5), (0, 1.25, 3.35), top_inset=(0.1, 0.05))  # bonnet
        S.bevel_box(p["Chrome"], (1.4, 0.7, 0.08), (0, 1.2, 4.12), 0.03)         # grille
        S.bevel_box(p["Glass"], (2.0, 0.75, 0.06), (0, 2.3, 2.66), 0.02)
        for s in (-1, 1):
            S.bevel_box(p["Glass"], (0.05, 0.6, 0.9), (s * 1.16, 2.3, 2.0), 0.0)
        lights(p, 1.0, 4.12, 0, 1.1, 0.3, 0.22)
        S.bevel_box(p["Chrome"], (2.2, 0.3, 0.25), (0, 0.65, 4.2), 0.08)         # bumper
        stack_z = 1.0
    elif shape == "flat":
        S.bevel_box(p["Paint"], (2.4, 2.2, 1.9), (0, 1.8, 2.6), 0.18)
        S.bevel_box(p["Glass"], (2.1, 0.85, 0.06), (0, 2.2, 3.56), 0.02)
        for s in (-1, 1):
            S.bevel_box(p["Glass"], (0.05, 0.7, 0.9), (s * 1.21, 2.2, 2.9), 0.0)
        S.bevel_box(p["Stripe"], (2.42, 0.18, 1.92), (0, 1.35, 2.6), 0.05)
        S.bevel_box(p["Chrome"], (1.5, 0.4, 0.06), (0, 1.2, 3.56), 0.02)
        lights(p, 1.1, 3.57, 0, 0.95, 0.32, 0.18)
        S.bevel_box(p["Trim"], (2.4, 0.35, 0.25), (0, 0.6, 3.6), 0.08)
        stack_z = 1.55
    else:
        S.bevel_box(p["Paint"], (2.5, 2.6, 2.4), (0, 2.0, 2.35), 0.2)
        S.block(p["Stripe"], (2.2, 0.6, 1.6), (0, 3.6, 2.0), top_inset=(0.15, 0.0), top_shift=(0, -0.45))  # spoiler
        S.bevel_box(p["Glass"], (2.2, 0.9, 0.06), (0, 2.45, 3.56), 0.02)
        for s in (-1, 1):
            S.bevel_box(p["Glass"], (0.05, 0.75, 0.8), (s * 1.26, 2.45, 3.0), 0.0)
            S.bevel_box(p["Stripe"], (0.04, 0.35, 2.3), (s * 1.26, 1.4, 2.35), 0.0)
        S.bevel_box(p["Chrome"], (1.7, 0.55, 0.06), (0, 1.35, 3.56), 0.02)
        lights(p, 1.15, 3.57, 0, 1.0, 0.34, 0.2)
        S.bevel_box(p["Chrome"], (2.5, 0.35, 0.3), (0, 0.6, 3.62), 0.1)
        stack_z = 1.05
    for s in (-1, 1):
        S.cylinder(p["Chrome"], 0.09, 2.4, (s * 1.0, 2.4, stack_z), "y", 8)   # exhaust stacks
        S.bevel_box(p["Trim"], (0.1, 0.35, 0.2), (s * 1.45, 2.4, 3.2 if shape != "bonnet" else 2.6), 0.03)
        S.bevel_box(p["Trim"], (0.25, 0.05, 0.05), (s * 1.3, 2.3, 3.2 if shape != "bonnet" else 2.6), 0.0)
    brake = kit.parts()
    for s in (-1, 1):
        S.bevel_box(brake["BrakeLights"], (0.3, 0.18, 0.06), (s * 0.85, 0.6, -3.85), 0.02)
    body = kit.node("Body", p)
    kit.node("BrakeLights", brake, parent=body)
    if shape == "sleeper":  # a third axle, carried by the body
        for tag, x in (("RL2", -1.1), ("RR2", 1.1)):
            wheel(kit, "Wheel" + tag, 0.5, 0.4, -1 if x < 0 else 1, (x, 0, -3.55), parent=body)
    t = kit.parts()
    radius = 1.1
    S.cylinder(t["TankPaint"], radius, 4.4, (0, 1.9, -1.2), "z", 16, caps=False)
    for z in (1.0, -3.4):
        S.cylinder(t["Chrome"], radius * 0.96, 0.2, (0, 1.9, z + (0.1 if z > 0 else -0.1)), "z", 16, radius2=radius * 0.8)
    for z in (0.4, -1.2, -2.8):
        S.cylinder(t["Stripe"], radius + 0.03, 0.18, (0, 1.9, z), "z", 16, caps=False)
    S.bevel_box(t["Chrome"], (0.6, 0.12, 3.6), (0, 3.02, -1.2), 0.03)         # walkway on top
    S.cylinder(t["Chrome"], 0.3, 0.14, (0, 3.05, -0.4), "y", 10)               # manhole
    S.bevel_box(t["Trim"], (0.12, 1.2, 0.12), (0.9, 1.0, -3.7), 0.02)          # hose cabinet
    kit.node("Tank", t)
    for tag, x, z in (("FL", -1.1, 2.5), ("FR", 1.1, 2.5), ("RL", -1.1, -2.5), ("RR", 1.1, -2.5)):
        wheel(kit, "Wheel" + tag, 0.5, 0.4, -1 if x < 0 else 1, (x, 0, z))
    return name, kit.bytes()
