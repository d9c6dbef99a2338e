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
TEXTURE_SIZE = 128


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
    scene.cycles.samples = 4
    scene.render.bake.margin = 2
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


def _pattern(kind, nodes, links, uv, color, color2, scale):
    """The procedural colour of a material kind, a function of the UV only so that one baked
    square serves every part painted with it."""
    if kind == "wood":
        mapping = nodes.new("ShaderNodeMapping")
        mapping.inputs["Scale"].default_value = (1.0 * scale, 12.0 * scale, 1)
        links.new(uv, mapping.inputs["Vector"])
        noise = nodes.new("ShaderNodeTexNoise")
        noise.inputs["Scale"].default_value = 3.0
        noise.inputs["Detail"].default_value = 6.0
        links.new(mapping.outputs["Vector"], noise.inputs["Vector"])
        wave = nodes.new("ShaderNodeTexWave")
        wave.wave_type = "BANDS"
        wave.inputs["Scale"].default_value = 4.0
        wave.inputs["Distortion"].default_value = 6.0
        wave.inputs["Detail"].default_value = 3.0
        links.new(mapping.outputs["Vector"], wave.inputs["Vector"])
        mix = nodes.new("ShaderNodeMath")
        mix.operation = "MULTIPLY"
        links.new(wave.outputs["Fac"], mix.inputs[0])
        links.new(noise.outputs["Fac"], mix.inputs[1])
        return _ramp(nodes, links, mix.outputs[0], color2, color, 0.05, 0.45)
    if kind == "metal":
        mapping = nodes.new("ShaderNodeMapping")
        mapping.inputs["Scale"].default_value = (60.0 * scale, 2.0 * scale, 1)
        links.new(uv, mapping.inputs["Vector"])
        noise = nodes.new("ShaderNodeTexNoise")
        noise.inputs["Scale"].default_value = 8.0
        noise.inputs["Detail"].default_value = 4.0
        links.new(mapping.outputs["Vector"], noise.inputs["Vector"])
        return _ramp(nodes, links, noise.outputs["Fac"], color2, color, 0.3, 0.7)
    if kind == "tile":
        brick = nodes.new("ShaderNodeTexBrick")
        brick.inputs["Scale"].default_value = 4.0 * scale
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
        checker.inputs["Scale"].default_value = 8.0 * scale
        checker.inputs["Color1"].default_value = (*color, 1)
        checker.inputs["Color2"].default_value = (*color2, 1)
        links.new(uv, checker.inputs["Vector"])
        return checker.outputs["Color"]
    if kind in ("fabric", "stone", "paper", "leaf"):
        noise = nodes.new("ShaderNodeTexNoise")
        noise.inputs["Scale"].default_value = {"fabric": 60.0, "stone": 12.0, "paper": 30.0, "leaf": 6.0}[kind] * scale
        noise.inputs["Detail"].default_value = 8.0
        links.new(uv, noise.inputs["Vector"])
        return _ramp(nodes, links, noise.outputs["Fac"], color2, color, 0.3, 0.7)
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


def bake_patterns(folder_name):
    """Bakes every patterned material's colour into a square image on a plane of its own, then
    paints the material with that image, so that the export carries pictures, not node trees."""
    scene = bpy.context.scene
    for m in list(_materials.values()):
        if not m.get("bake_pattern"):
            continue
        bpy.ops.mesh.primitive_plane_add(size=1)
        plane = bpy.context.active_object
        plane.data.materials.append(m)
        image = bpy.data.images.new(f"{folder_name}_{m.name}", TEXTURE_SIZE, TEXTURE_SIZE)
        nodes, links = m.node_tree.nodes, m.node_tree.links
        target = nodes.new("ShaderNodeTexImage")
        target.image = image
        nodes.active = target
        bpy.ops.object.select_all(action="DESELECT")
        plane.select_set(True)
        bpy.context.view_layer.objects.active = plane
        scene.render.bake.use_pass_direct = False
        scene.render.bake.use_pass_indirect = False
        scene.render.bake.use_pass_color = True
        bpy.ops.object.bake(type="DIFFUSE", pass_filter={"COLOR"}, margin=2, use_clear=True)
        # Through a file, so that what is packed is the baked picture.
        path = os.path.join(bpy.app.tempdir, image.name + ".png")
        image.filepath_raw = path
        image.file_format = "PNG"
        image.save()
        image.source = "FILE"
        image.reload()
        image.pack()
        bpy.data.objects.remove(plane, do_unlink=True)
        bsdf = nodes["Principled BSDF"]
        pixels = list(image.pixels)
        if max(pixels[i] for i in range(0, len(pixels), 4)) < 0.02:
            # Nothing baked: the part keeps its plain colour rather than turn black.
            print(f"models: the pattern of {m.name} did not bake; it stays plain")
            nodes.remove(target)
            for link in list(bsdf.inputs["Base Color"].links):
                links.remove(link)
            continue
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
                              export_yup=True, export_cameras=False, export_lights=False)
    print(f"models: wrote {os.path.relpath(path, REPO)}")


def run(build):
    """Runs a model script's build function from `blender -b -P script.py`."""
    reset()
    build()
    bpy.ops.wm.quit_blender() if "--keep" not in sys.argv else None


# ---------------------------------------------------------------- painted pictures
#
# Pictures painted here, pixel by pixel, for the parts that must show a pattern whatever the
# renderer's bake gives: tiles, bricks, planks, window grids, bark, foliage. A picture is an
# array of rows (top row first) of RGB or RGBA floats in 0..1.

def _rng(seed):
    import numpy
    return numpy.random.default_rng(seed)


def paint_tiles(size, cols, rows, colour, grout, spread=0.04, offset=0.5, grout_px=2, seed=1, bevel=True):
    """Tiles or bricks: `cols` by `rows` in the square, every other row shifted by `offset` of a
    tile, each tile a little lighter or darker than `colour`, lit along its top edge."""
    import numpy
    rng = _rng(seed)
    h = w = size
    img = numpy.zeros((h, w, 3))
    tw, th = w / cols, h / rows
    shade = rng.uniform(-spread, spread, (rows, cols + 1))
    ys, xs = numpy.mgrid[0:h, 0:w]
    row = (ys // th).astype(int)
    shift = (row % 2) * offset * tw
    col = (((xs + shift) // tw).astype(int)) % cols
    fx = ((xs + shift) % tw)
    fy = ys % th
    base = numpy.array(colour)[None, None, :] + shade[row, col][:, :, None]
    if bevel:
        base = base + 0.06 * (fy < 3)[:, :, None] - 0.05 * (fy > th - 4)[:, :, None]
    base = base + rng.normal(0, 0.012, (h, w, 1))
    joint = (fx < grout_px) | (fy < grout_px)
    img[:] = numpy.where(joint[:, :, None], numpy.array(grout)[None, None, :], base)
    return numpy.clip(img, 0, 1)


def paint_planks(size, planks, colour, dark, seed=2):
    """Boards along x: `planks` across the square, each with its own tone, grain and butt joint."""
    import numpy
    rng = _rng(seed)
    h = w = size
    ys, xs = numpy.mgrid[0:h, 0:w].astype(float)
    ph = h / planks
    row = (ys // ph).astype(int)
    tone = rng.uniform(-0.05, 0.05, planks)[row]
    phase = rng.uniform(0, 6.28, planks)[row]
    grain = 0.5 + 0.5 * numpy.sin(ys * 0.9 + 3.0 * numpy.sin(xs * 0.05 + phase) + phase)
    mix = (0.35 * grain + tone + 0.5)[:, :, None]
    img = numpy.array(dark)[None, None, :] * (1 - mix) + numpy.array(colour)[None, None, :] * mix
    joints = rng.uniform(0, w, planks)[row]
    seam = ((ys % ph) < 1.2) | (numpy.abs(xs - joints) < 1.0)
    img = numpy.where(seam[:, :, None], numpy.array(dark)[None, None, :] * 0.6, img)
    return numpy.clip(img + rng.normal(0, 0.01, (h, w, 1)), 0, 1)


def paint_noise(size, colour, colour2, blobs=40, seed=3):
    """A mottled surface between two colours (bark, leaves, stone), tiling."""
    import numpy
    rng = _rng(seed)
    h = w = size
    ys, xs = numpy.mgrid[0:h, 0:w].astype(float)
    field = numpy.zeros((h, w))
    for _ in range(blobs):
        cx, cy, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(size * 0.04, size * 0.14)
        dx = numpy.minimum(numpy.abs(xs - cx), w - numpy.abs(xs - cx))
        dy = numpy.minimum(numpy.abs(ys - cy), h - numpy.abs(ys - cy))
        field += numpy.exp(-(dx * dx + dy * dy) / (r * r)) * rng.uniform(-1, 1)
    field = (field - field.min()) / max(1e-6, field.max() - field.min())
    field = field + rng.normal(0, 0.06, (h, w))
    f = numpy.clip(field, 0, 1)[:, :, None]
    return numpy.array(colour2)[None, None, :] * (1 - f) + numpy.array(colour)[None, None, :] * f


def paint_windows(size, cols, rows, wall, glass, lit, frame, lit_share=0.3, seed=4, base=None):
    """A facade: a grid of windows on a wall (a colour, or the picture `base`), some lit, each
    with a frame and a sill."""
    import numpy
    rng = _rng(seed)
    if base is not None:
        img = numpy.array(base, dtype=float)[:, :, :3].copy()
    else:
        img = numpy.zeros((size, size, 3)) + numpy.array(wall)[None, None, :]
        img += rng.normal(0, 0.015, (size, size, 1))
    cw, ch = size / cols, size / rows
    for r in range(rows):
        for c in range(cols):
            x0, x1 = int(c * cw + cw * 0.2), int(c * cw + cw * 0.8)
            y0, y1 = int(r * ch + ch * 0.2), int(r * ch + ch * 0.78)
            img[y0 - 1:y1 + 1, x0 - 1:x1 + 1] = frame
            pane = numpy.array(lit if rng.uniform() < lit_share else glass)
            img[y0 + 1:y1 - 1, x0 + 1:x1 - 1] = pane
            # A lighter top corner on the glass: sky reflected.
            img[y0 + 1:y0 + 1 + max(1, (y1 - y0) // 4), x0 + 1:x1 - 1] += 0.08
            img[y1 + 1:y1 + 3, x0 - 2:x1 + 2] = frame
    return numpy.clip(img, 0, 1)


def painted(name, picture, roughness=0.5, metallic=0.0, alpha=1.0, emission=None):
    """A material showing `picture` (rows top first) as its base colour; the parts' texture
    coordinates repeat it."""
    import numpy
    if name in _materials:
        return _materials[name]
    pic = numpy.asarray(picture, dtype=float)
    h, w = pic.shape[0], pic.shape[1]
    if pic.shape[2] == 3:
        pic = numpy.concatenate([pic, numpy.ones((h, w, 1))], axis=2)
    image = bpy.data.images.new(f"Painted_{name}", w, h, alpha=True)
    # Blender keeps the bottom row first.
    image.pixels.foreach_set(numpy.ascontiguousarray(pic[::-1]).reshape(-1).astype(numpy.float32))
    path = os.path.join(bpy.app.tempdir, image.name + ".png")
    image.filepath_raw = path
    image.file_format = "PNG"
    image.save()
    image.source = "FILE"
    image.reload()
    image.pack()
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nodes, links = m.node_tree.nodes, m.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    if emission:
        bsdf.inputs["Emission"].default_value = (*emission, 1)
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    tex = nodes.new("ShaderNodeTexImage")
    tex.image = image
    coords = nodes.new("ShaderNodeTexCoord")
    links.new(coords.outputs["UV"], tex.inputs["Vector"])
    links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    _materials[name] = m
    return m


def panel(name, at, width, height, mat, facing=(0, 0, 0)):
    """A flat rectangle centred at `at` facing the game's +z (turned by `facing`), its texture
    coordinates running once over it: boards, signs, pictures."""
    mesh = bpy.data.meshes.new(name)
    bm = bmesh.new()
    hw, hh = width * 0.5, height * 0.5
    # Seen from the front (game +z) the picture's left edge is at game +x; the corners wind so
    # that the face looks at game +z (Blender -y).
    vs = [bm.verts.new(to_blender(p)) for p in ((hw, -hh, 0), (-hw, -hh, 0), (-hw, hh, 0), (hw, hh, 0))]
    face = bm.faces.new(vs)
    uv = bm.loops.layers.uv.new()
    for loop, (u, v) in zip(face.loops, ((0, 0), (1, 0), (1, 1), (0, 1))):
        loop[uv].uv = (u, v)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    obj.data.materials.append(mat)
    _place(obj, at, facing)
    return obj
