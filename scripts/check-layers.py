#!/usr/bin/env python3
"""Checks the include rules of src/ and draws the layer picture of ARCHITECTURE.md.

Each folder under src/ (and each folder under src/ui/) is a layer. A file may include
headers of its own layer and of the layers its layer uses, directly or through others
(LAYERS below). No header may reach itself through its includes.

  check-layers.py               report every include against the layers and every circle
                                of includes; exit 1 if there is one, or if the picture in
                                ARCHITECTURE.md is not the one the includes draw
  check-layers.py --picture     print the picture drawn from the includes
  check-layers.py --write       write that picture into ARCHITECTURE.md
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
DOC = ROOT / "ARCHITECTURE.md"
BEGIN = "<!-- layers: drawn by scripts/check-layers.py --write -->"
END = "<!-- end of layers -->"

# The layers each layer uses directly. A layer may include what these use in turn.
LAYERS = {
    "engine": [],
    "records": ["engine"],
    "storage": ["records"],
    "browse": ["storage"],
    "exchange": ["browse"],
    "print": ["browse"],
    "plot": ["records"],
    "ui": ["exchange", "print", "plot"],
    "cli": ["exchange", "print", "plot"],
    "app": ["ui"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    parts = path.relative_to(SRC).parts[:-1]
    for depth in range(len(parts), 0, -1):
        name = "/".join(parts[:depth])
        if name in LAYERS:
            return name
    return None


def reachable(layer):
    seen, todo = set(), [layer]
    while todo:
        for used in LAYERS[todo.pop()]:
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def source_files():
    return sorted(p for p in SRC.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())


def read_includes(files):
    """Each file's includes of project headers, found by name as the build finds them."""
    by_name = {}
    for f in files:
        if f.suffix == ".h":
            by_name.setdefault(f.name, []).append(f)
    includes, problems = {}, []
    for f in files:
        found = []
        for name in INCLUDE.findall(f.read_text(encoding="utf-8")):
            targets = by_name.get(pathlib.PurePath(name).name, [])
            if len(targets) > 1:
                problems.append(f"{rel(f)}: \"{name}\" names {len(targets)} headers")
            elif targets:
                found.append(targets[0])
        includes[f] = found
    return includes, problems


def rel(path):
    return str(path.relative_to(ROOT))


def layer_problems(includes):
    problems = []
    for f, targets in includes.items():
        own = layer_of(f)
        if own is None:
            problems.append(f"{rel(f)}: in no layer (add its folder to LAYERS)")
            continue
        allowed = reachable(own) | {own}
        for t in targets:
            other = layer_of(t)
            if other not in allowed:
                problems.append(f"{rel(f)} ({own}) includes {rel(t)} ({other})")
    return problems


def circles(includes):
    """The include circles among files (Tarjan's strongly connected components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        # Iterative depth-first search: deep include chains must not hit the recursion limit.
        work = [(v, iter(includes.get(v, [])))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(includes.get(w, []))))
                    advanced = True
                    break
                if w in on_stack:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    component.append(w)
                    if w == node:
                        break
                if len(component) > 1 or node in includes.get(node, []):
                    found.append(sorted(component))

    for v in includes:
        if v not in index:
            visit(v)
    return found


def picture(includes):
    """The layers and the uses the includes really make, as a Mermaid graph."""
    used = set()
    for f, targets in includes.items():
        own = layer_of(f)
        for t in targets:
            other = layer_of(t)
            if own and other and own != other:
                used.add((own, other))
    # Drop a use that another path already implies, so the picture shows the structure.
    def implied(a, b):
        return any(
            (a, c) in used and c != b and (c == b or b in reach_used(c, used))
            for c in {y for (x, y) in used if x == a}
        )

    direct = sorted((a, b) for (a, b) in used if not implied(a, b))
    node = lambda name: name.replace("/", "_")
    lines = ["```mermaid", "graph BT"]
    for name in LAYERS:
        lines.append(f'  {node(name)}["{name}"]')
    for a, b in direct:
        lines.append(f"  {node(a)} --> {node(b)}")
    lines.append("```")
    return "\n".join(lines)


def reach_used(start, used):
    seen, todo = set(), [start]
    while todo:
        a = todo.pop()
        for x, y in used:
            if x == a and y not in seen:
                seen.add(y)
                todo.append(y)
    return seen


def documented_picture():
    text = DOC.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        return text, None
    start = text.index(BEGIN) + len(BEGIN)
    return text, text[start : text.index(END)].strip()


def main(argv):
    files = source_files()
    includes, problems = read_includes(files)
    drawn = picture(includes)
    if "--picture" in argv:
        print(drawn)
        return 0
    if "--write" in argv:
        text, old = documented_picture()
        if old is None:
            print(f"{rel(DOC)} has no {BEGIN} … {END} block", file=sys.stderr)
            return 1
        start = text.index(BEGIN) + len(BEGIN)
        DOC.write_text(text[:start] + "\n" + drawn + "\n" + text[text.index(END) :], encoding="utf-8")
        return 0

    problems += layer_problems(includes)
    for component in circles(includes):
        problems.append("include circle: " + " -> ".join(rel(f) for f in component))
    _, old = documented_picture()
    if old != drawn:
        problems.append(f"{rel(DOC)}: the layer picture is not the one the includes draw "
                        "(run scripts/check-layers.py --write)")
    for p in problems:
        print(p)
    if not problems:
        print(f"{len(files)} files: every include within the layers, no include circle")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
