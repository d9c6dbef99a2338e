# Shared pieces of the model scripts: a clean scene, parts in the game's own frame, materials
# whose procedural textures are baked to small images, and the binary glTF export.
#
# The scripts speak the game's frame: x, y up, z towards the model's front (where the player
# stands), in metres, with the same numbers as the object templates. Blender's frame is turned
# into it by the glTF exporter and the game's loader.
import math
import os
import sys

import bpy
import bmesh

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "assets", "Models")
TEXTURE_SIZE = 256


def to_blender(p):
    """A point of the game's frame in Blender's: game x is Blender -x, game y is Blender z and
    game z (the front) is Blender -y."""
    x, y, z = p
    return (-x, -z, y)


def size_to_blender(s):
    x, y, z = s
    return (x, z, y)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    # One sample reads an emission pattern exactly; the denoiser is left off because this
    # build has none, and asking for it turns every bake black.
    scene.cycles.samples = 1
    scene.cycles.use_denoising = False
    scene.render.bake.margin = 0
    _materials.clear()


# ---------------------------------------------------------------- materials

_materials = {}


def _ramp(nodes, links, fac_socket, c1, c2, p1=0.0, p2=1.0):
    ramp = nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = p1
    ramp.color_ramp.elements[0].color = (*c1, 1)
    ramp.color_ramp.elements[1].position = p2
    ramp.color_ramp.elements[1].color = (*c2, 1)
    links.new(fac_socket, ramp.inputs["Fac"])
    return ramp.outputs["Color"]


def _torus(nodes, links, uv, ru, rv, w_offset=0.0):
    """The UV square wrapped onto a torus in four dimensions, (cos u, sin u, cos v) and w = sin v
    scaled by `ru` and `rv`: noise read there repeats exactly at every edge of the square, so a
    baked square tiles over a part without seams. A larger radius packs more detail along that
    direction."""
    sep = nodes.new("ShaderNodeSeparateXYZ")
    links.new(uv, sep.inputs["Vector"])

    def wave(axis, fn, radius):
        turn = nodes.new("ShaderNodeMath")
        turn.operation = "MULTIPLY"
        turn.inputs[1].default_value = 2 * math.pi
        links.new(sep.outputs[axis], turn.inputs[0])
        f = nodes.new("ShaderNodeMath")
        f.operation = fn
        links.new(turn.outputs[0], f.inputs[0])
        r = nodes.new("ShaderNodeMath")
        r.operation = "MULTIPLY"
        r.inputs[1].default_value = radius
        links.new(f.outputs[0], r.inputs[0])
        return r.outputs[0]

    xyz = nodes.new("ShaderNodeCombineXYZ")
    links.new(wave("X", "COSINE", ru), xyz.inputs["X"])
    links.new(wave("X", "SINE", ru), xyz.inputs["Y"])
    links.new(wave("Y", "COSINE", rv), xyz.inputs["Z"])
    w = wave("Y", "SINE", rv)
    if w_offset:
        add = nodes.new("ShaderNodeMath")
        add.operation = "ADD"
        add.inputs[1].default_value = w_offset
        links.new(w, add.inputs[0])
        w = add.outputs[0]
    return xyz.outputs["Vector"], w


def _noise(nodes, links, uv, ru, rv, detail=6.0, roughness=0.5, w_offset=0.0):
    vector, w = _torus(nodes, links, uv, ru, rv, w_offset)
    noise = nodes.new("ShaderNodeTexNoise")
    noise.noise_dimensions = "4D"
    noise.inputs["Scale"].default_value = 1.0
    noise.inputs["Detail"].default_value = detail
    noise.inputs["Roughness"].default_value = roughness
    links.new(vector, noise.inputs["Vector"])
    links.new(w, noise.inputs["W"])
    return noise.outputs["Fac"]


def _math(nodes, links, op, a, b=None, value=None):
    n = nodes.new("ShaderNodeMath")
    n.operation = op
    for i, x in enumerate((a, b)):
        if x is None:
            if i == 1 and value is not None:
                n.inputs[1].default_value = value
        elif isinstance(x, (int, float)):
            n.inputs[i].default_value = x
        else:
            links.new(x, n.inputs[i])
    return n.outputs[0]


def _pattern(kind, nodes, links, uv, color, color2, scale):
    """The procedural colour of a material kind, a function of the UV only so that one baked
    square serves every part painted with it; every pattern repeats at the square's edges."""
    if kind == "wood":
        # Growth rings along u: a whole number of bands across the square, bent by a slow noise
        # and broken by a fine one so the grain is never ruled straight.
        rings = max(1, round(5 * scale))
        bend = _noise(nodes, links, uv, 0.35 * scale, 1.2 * scale, detail=3.0)
        sep = nodes.new("ShaderNodeSeparateXYZ")
        links.new(uv, sep.inputs["Vector"])
        band = _math(nodes, links, "MULTIPLY", sep.outputs["Y"], None, rings)
        band = _math(nodes, links, "ADD", band, _math(nodes, links, "MULTIPLY", bend, None, 2.0))
        band = _math(nodes, links, "MULTIPLY", band, None, 2 * math.pi)
        band = _math(nodes, links, "SINE", band)
        band = _math(nodes, links, "MULTIPLY", band, None, 0.5)
        band = _math(nodes, links, "ADD", band, None, 0.5)
        fibre = _noise(nodes, links, uv, 0.6 * scale, 12.0 * scale, detail=4.0, w_offset=3.0)
        mix = _math(nodes, links, "MULTIPLY", band, None, 0.7)
        mix = _math(nodes, links, "ADD", mix, _math(nodes, links, "MULTIPLY", fibre, None, 0.5))
        return _ramp(nodes, links, mix, color2, color, 0.25, 0.75)
    if kind == "metal":
        # Brushed: fine streaks along u.
        streak = _noise(nodes, links, uv, 0.4 * scale, 24.0 * scale, detail=4.0)
        return _ramp(nodes, links, streak, color2, color, 0.3, 0.7)
    if kind == "tile":
        brick = nodes.new("ShaderNodeTexBrick")
        brick.inputs["Scale"].default_value = float(max(1, round(4.0 * scale)))
        brick.inputs["Mortar Size"].default_value = 0.03
        brick.inputs["Brick Width"].default_value = 1.0
        brick.inputs["Row Height"].default_value = 0.5
        brick.offset = 0.5
        brick.inputs["Color1"].default_value = (*color, 1)
        brick.inputs["Color2"].default_value = (*[c * 0.92 for c in color], 1)
        brick.inputs["Mortar"].default_value = (*color2, 1)
        links.new(uv, brick.inputs["Vector"])
        return brick.outputs["Color"]
    if kind == "check":
        checker = nodes.new("ShaderNodeTexChecker")
        checker.inputs["Scale"].default_value = float(2 * max(1, round(4.0 * scale)))
        checker.inputs["Color1"].default_value = (*color, 1)
        checker.inputs["Color2"].default_value = (*color2, 1)
        links.new(uv, checker.inputs["Vector"])
        return checker.outputs["Color"]
    if kind in ("fabric", "stone", "paper", "leaf"):
        r = {"fabric": 9.0, "stone": 2.0, "paper": 5.0, "leaf": 1.0}[kind] * scale
        fac = _noise(nodes, links, uv, r, r, detail=8.0)
        if kind == "fabric":
            # A weave: a fine checker of threads over the noise.
            weave = nodes.new("ShaderNodeTexChecker")
            weave.inputs["Scale"].default_value = float(2 * max(1, round(24 * scale)))
            weave.inputs["Color1"].default_value = (1, 1, 1, 1)
            weave.inputs["Color2"].default_value = (0.75, 0.75, 0.75, 1)
            links.new(uv, weave.inputs["Vector"])
            fac = _math(nodes, links, "MULTIPLY", fac, weave.outputs["Fac"])
            fac = _math(nodes, links, "ADD", fac, _math(nodes, links, "MULTIPLY", weave.outputs["Fac"], None, 0.2))
        return _ramp(nodes, links, fac, color2, color, 0.3, 0.7)
    return None


def material(name, color, kind="plain", color2=None, roughness=0.5, metallic=0.0, alpha=1.0, scale=1.0,
             emission=None):
    """A material of the game's look: a colour, a procedural pattern of `kind` (plain, wood,
    metal, tile, check, fabric, stone, paper, leaf) between `color` and `color2`, and glass when
    alpha is below 1."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nodes, links = m.node_tree.nodes, m.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    bsdf.inputs["Base Color"].default_value = (*color, 1)
    if emission:
        bsdf.inputs["Emission"].default_value = (*emission, 1)
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    if color2 is None:
        color2 = tuple(c * 0.8 for c in color)
    if kind != "plain":
        coords = nodes.new("ShaderNodeTexCoord")
        out = _pattern(kind, nodes, links, coords.outputs["UV"], color, color2, scale)
        if out is not None:
            links.new(out, bsdf.inputs["Base Color"])
            m["bake_pattern"] = True
    _materials[name] = m
    return m


# The world palette's names as the scripts' materials: the colours the templates name, with the
# pattern each surface is made of.
_PALETTE = {
    "WoodLight": dict(color=(0.80, 0.62, 0.42), kind="wood", color2=(0.62, 0.45, 0.28), roughness=0.5),
    "WoodDark": dict(color=(0.45, 0.30, 0.20), kind="wood", color2=(0.30, 0.19, 0.11), roughness=0.5),
    "Counter": dict(color=(0.93, 0.93, 0.90), kind="stone", color2=(0.80, 0.80, 0.77), roughness=0.3),
    "CounterTop": dict(color=(0.92, 0.88, 0.80), kind="stone", color2=(0.78, 0.74, 0.66), roughness=0.3),
    "Metal": dict(color=(0.70, 0.72, 0.75), kind="metal", color2=(0.55, 0.58, 0.61), roughness=0.3, metallic=1.0),
    "Chrome": dict(color=(0.88, 0.89, 0.90), roughness=0.1, metallic=1.0),
    "Brass": dict(color=(0.80, 0.62, 0.30), kind="metal", color2=(0.66, 0.50, 0.22), roughness=0.3, metallic=1.0),
    "Grate": dict(color=(0.62, 0.65, 0.68), kind="check", color2=(0.30, 0.31, 0.33), roughness=0.4, metallic=1.0,
                  scale=4),
    "Light": dict(color=(0.97, 0.97, 0.95), roughness=0.3),
    "Enamel": dict(color=(0.96, 0.95, 0.92), kind="stone", color2=(0.90, 0.89, 0.86), roughness=0.25),
    "Dark": dict(color=(0.13, 0.13, 0.15), roughness=0.45),
    "Rubber": dict(color=(0.08, 0.08, 0.09), roughness=0.8),
    "Glass": dict(color=(0.80, 0.90, 0.96), roughness=0.05, alpha=0.28),
    "MilkBlue": dict(color=(0.30, 0.55, 0.85), roughness=0.35),
    "Accent": dict(color=(0.18, 0.55, 0.55), roughness=0.3),
    "Red": dict(color=(0.85, 0.20, 0.18), roughness=0.35),
    "Green": dict(color=(0.18, 0.55, 0.30), roughness=0.35),
    "Gold": dict(color=(0.95, 0.76, 0.20), roughness=0.3, metallic=1.0),
    "Caramel": dict(color=(0.80, 0.55, 0.26), roughness=0.4),
    "Wicker": dict(color=(0.78, 0.61, 0.37), kind="check", color2=(0.58, 0.42, 0.22), roughness=0.8, scale=6),
    "Cardboard": dict(color=(0.72, 0.55, 0.36), kind="paper", color2=(0.62, 0.46, 0.29), roughness=0.9),
    "CardboardDark": dict(color=(0.55, 0.40, 0.25), kind="paper", color2=(0.46, 0.33, 0.20), roughness=0.9),
    "Tape": dict(color=(0.86, 0.78, 0.60), roughness=0.3),
    "Paper": dict(color=(0.96, 0.95, 0.92), kind="paper", color2=(0.88, 0.87, 0.83), roughness=0.8),
    "Kraft": dict(color=(0.66, 0.50, 0.33), kind="paper", color2=(0.56, 0.41, 0.26), roughness=0.85),
    "KraftDark": dict(color=(0.45, 0.33, 0.20), kind="paper", color2=(0.38, 0.27, 0.16), roughness=0.85),
    "Pot": dict(color=(0.76, 0.40, 0.26), kind="stone", color2=(0.64, 0.32, 0.20), roughness=0.8),
    "Soil": dict(color=(0.30, 0.20, 0.12), kind="stone", color2=(0.20, 0.13, 0.08), roughness=1.0, scale=3),
    "Leaf": dict(color=(0.30, 0.58, 0.30), kind="leaf", color2=(0.20, 0.44, 0.20), roughness=0.6, scale=3),
    "LeafDark": dict(color=(0.16, 0.42, 0.20), kind="leaf", color2=(0.10, 0.30, 0.13), roughness=0.6, scale=3),
    "Bark": dict(color=(0.36, 0.25, 0.17), kind="wood", color2=(0.24, 0.16, 0.10), roughness=0.9, scale=2),
    "Plastic": dict(color=(0.92, 0.95, 0.97), roughness=0.2, alpha=0.5),
    "Screen": dict(color=(0.10, 0.16, 0.22), roughness=0.1, emission=(0.05, 0.09, 0.12)),
    "CoffeeBrown": dict(color=(0.42, 0.26, 0.15), roughness=0.5),
    "Cream": dict(color=(0.98, 0.94, 0.84), roughness=0.4),
}


def palette(name):
    """The material of a world palette name."""
    return material(name, **_PALETTE[name])


def bake_patterns(folder_name):
    """Bakes every patterned material's colour into a square image on a plane of its own, then
    paints the material with that image, so that the export carries pictures, not node trees.

    The pattern is baked as emission, not as the diffuse colour pass: a metal's diffuse colour
    is black, and emission reads the pattern as it stands, with no light or sampling noise."""
    scene = bpy.context.scene
    for m in list(_materials.values()):
        if not m.get("bake_pattern"):
            continue
        nodes, links = m.node_tree.nodes, m.node_tree.links
        bsdf = nodes["Principled BSDF"]
        output = nodes["Material Output"]
        pattern = bsdf.inputs["Base Color"].links[0].from_socket
        emit = nodes.new("ShaderNodeEmission")
        links.new(pattern, emit.inputs["Color"])
        links.new(emit.outputs["Emission"], output.inputs["Surface"])

        bpy.ops.mesh.primitive_plane_add(size=1)
        plane = bpy.context.active_object
        plane.data.materials.append(m)
        image = bpy.data.images.new(f"{folder_name}_{m.name}", TEXTURE_SIZE, TEXTURE_SIZE)
        # The game reads a picture's numbers as it reads a material's colour, unconverted.
        image.colorspace_settings.name = "Non-Color"
        target = nodes.new("ShaderNodeTexImage")
        target.image = image
        nodes.active = target
        bpy.ops.object.select_all(action="DESELECT")
        plane.select_set(True)
        bpy.context.view_layer.objects.active = plane
        bpy.ops.object.bake(type="EMIT", margin=0, use_clear=True)
        bpy.data.objects.remove(plane, do_unlink=True)
        links.new(bsdf.outputs["BSDF"], output.inputs["Surface"])
        nodes.remove(emit)

        pixels = list(image.pixels)
        if max(pixels[i] + pixels[i + 1] + pixels[i + 2] for i in range(0, len(pixels), 4)) < 0.02:
            # A black square is a failed bake, never a look: stop rather than ship it.
            raise RuntimeError(f"models: the pattern of {m.name} baked to black")
        image.pack()
        # The picture replaces the pattern.
        coords = nodes.new("ShaderNodeTexCoord")
        links.new(coords.outputs["UV"], target.inputs["Vector"])
        links.new(target.outputs["Color"], bsdf.inputs["Base Color"])


# ---------------------------------------------------------------- parts

def _finish(obj, name, mat, bevel, segments, uv_scale):
    obj.name = name
    obj.data.name = name
    if mat is not None:
        obj.data.materials.clear()
        obj.data.materials.append(mat)
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.transform_apply(location=False, rotation=False, scale=True)
    if bevel > 0:
        mod = obj.modifiers.new("Bevel", "BEVEL")
        mod.width = bevel
        mod.segments = segments
        mod.limit_method = "ANGLE"
        bpy.ops.object.modifier_apply(modifier=mod.name)
    # Texture coordinates by world size, so that patterns keep one scale over every part.
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cube_project(cube_size=uv_scale, correct_aspect=False, scale_to_bounds=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    for poly in obj.data.polygons:
        poly.use_smooth = bevel > 0 or segments > 2
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.radians(40)
    return obj


def _place(obj, at, euler):
    obj.location = to_blender(at)
    ex, ey, ez = (math.radians(a) for a in euler)
    # The game turns about z, then x, then y; those are Blender's y, x and -z.
    obj.rotation_mode = "YXZ"
    obj.rotation_euler = (ex, ez, -ey)


def box(name, at, size, mat, bevel=0.0, segments=2, euler=(0, 0, 0), uv_scale=0.5):
    """A box centred at `at` of `size` (game frame), with bevelled edges."""
    bpy.ops.mesh.primitive_cube_add(size=1)
    obj = bpy.context.active_object
    obj.scale = size_to_blender(size)
    _place(obj, at, euler)
    return _finish(obj, name, mat, min(bevel, min(size) * 0.45), segments, uv_scale)


def cylinder(name, at, radius, height, mat, axis="y", vertices=24, bevel=0.0, euler=None, uv_scale=0.5):
    """A cylinder centred at `at`, `height` along the game axis `axis`."""
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=height)
    obj = bpy.context.active_object
    if euler is None:
        euler = {"y": (0, 0, 0), "x": (0, 0, 90), "z": (90, 0, 0)}[axis]
        # Blender's cylinder stands along its z, which is the game's y.
    _place(obj, at, euler)
    return _finish(obj, name, mat, min(bevel, radius * 0.45, height * 0.45), 3 if bevel else 1, uv_scale)


def sphere(name, at, radius, mat, scale=(1, 1, 1), segments=24):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=segments // 2, radius=radius)
    obj = bpy.context.active_object
    obj.scale = size_to_blender(scale)
    _place(obj, at, (0, 0, 0))
    return _finish(obj, name, mat, 0.0, 3, 0.5)


def ellipsoid(name, at, size, mat, euler=(0, 0, 0), segments=10):
    """A squashed sphere of `size` (game frame) turned by `euler`: leaves, petals, fruit, pebbles."""
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=max(3, segments // 2), radius=0.5)
    obj = bpy.context.active_object
    obj.scale = size_to_blender(size)
    _place(obj, at, euler)
    return _finish(obj, name, mat, 0.0, 3, 0.3)


def lathe(name, at, profile, mat, vertices=32, uv_scale=0.3):
    """A round body turned about the game's y axis from a profile of (radius, height) points,
    bottom first: cups, jars, bottles, pots."""
    mesh = bpy.data.meshes.new(name)
    bm = bmesh.new()
    rings = []
    for r, h in profile:
        ring = []
        for i in range(vertices):
            a = 2 * math.pi * i / vertices
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), h)))
        rings.append(ring)
    for k in range(len(rings) - 1):
        a, b = rings[k], rings[k + 1]
        for i in range(vertices):
            j = (i + 1) % vertices
            bm.faces.new((a[i], a[j], b[j], b[i]))
    if profile[0][0] > 0:
        bm.faces.new(list(reversed(rings[0])))
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    _place(obj, at, (0, 0, 0))
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.mesh.normals_make_consistent(inside=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    return _finish(obj, name, mat, 0.0, 3, uv_scale)


def torus(name, at, major, minor, mat, euler=(0, 0, 0), arc=1.0):
    """A ring (handles, rims) about the game's y axis, turned by `euler`; `arc` below 1 keeps
    that share of it."""
    bpy.ops.mesh.primitive_torus_add(major_radius=major, minor_radius=minor, major_segments=24,
                                     minor_segments=8)
    obj = bpy.context.active_object
    if arc < 1.0:
        bpy.ops.object.mode_set(mode="EDIT")
        bm = bmesh.from_edit_mesh(obj.data)
        cut = [v for v in bm.verts if math.atan2(v.co.y, v.co.x) % (2 * math.pi) > 2 * math.pi * arc]
        bmesh.ops.delete(bm, geom=cut, context="VERTS")
        bmesh.update_edit_mesh(obj.data)
        bpy.ops.object.mode_set(mode="OBJECT")
    _place(obj, at, euler)
    return _finish(obj, name, mat, 0.0, 3, 0.3)


def join(name, parts):
    """Parts merged into one object (one model part with a sub-mesh a material)."""
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    obj = bpy.context.active_object
    obj.name = name
    obj.data.name = name
    return obj


def pivot(obj, at):
    """Moves an object's origin to the game point `at` without moving its geometry."""
    scene = bpy.context.scene
    scene.cursor.location = to_blender(at)
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
    return obj


def export(name):
    """Bakes the patterns and writes assets/Models/<name>.glb with every object of the scene."""
    bake_patterns(name)
    # Each object's transform goes into its vertices; the origin stays as the part's pivot.
    for obj in bpy.context.scene.objects:
        bpy.ops.object.select_all(action="DESELECT")
        obj.select_set(True)
        bpy.context.view_layer.objects.active = obj
        bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".glb")
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_texcoords=True,
                              export_normals=True, export_materials="EXPORT", export_apply=True,
                              export_yup=True, export_cameras=False, export_lights=False,
                              export_image_format="JPEG")
    print(f"models: wrote {os.path.relpath(path, REPO)}")


def run(build):
    """Runs a model script's build function from `blender -b -P script.py`."""
    reset()
    build()
    bpy.ops.wm.quit_blender() if "--keep" not in sys.argv else None
