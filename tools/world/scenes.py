"""The cells the story scripts put the player on, drop it onto and edit.

    scenes.py SOURCE_DIR     prints them, one line each

The scripts (events/*.cpp and the field player's own event scripts in
actors/) are read, not copied: every RunEventNNN function is followed through
the helpers it calls or names (a helper in a table of the file counts as named),
with the arguments of each call bound to the helper's parameters, the loops
around each step unrolled and the file's constants, struct tables and
arithmetic evaluated. A step is
    PlaceAt(p, column, row, level, ...)       the player stands on the cell
    FallOntoRow(p, facing, row), DropToRow    the player lands on the row
    TravelTo(p, map, x, y, z, ...)            the player arrives on another map
    WriteMapCell(x, y, z, ...), WriteColumnMarker(x, z, row, kind),
    EmptyMapRegion(x0, x1, y0, y1, z0, z1)   the script edits the room.
Placements and arrivals are tiles counted from 1 (column, row, level) as in an
exit; edits are cell indices counted from 0, as the map stores them. A step
whose numbers cannot be worked out stops the reading with its file and line,
so a new way of writing a script is met, never skipped.
"""

import glob
import os
import re
import sys

SCRIPT_DIRS = ("events", "actors")

PLACE, DROP, TRAVEL, EDIT = "place", "drop", "travel", "edit"

# The steps and the position of their numbers: name -> (kind, the arguments
# that matter, in the order the step records them).
STEPS = {
    "PlaceAt": (PLACE, (1, 2, 3)),              # p, column, row, level
    "FallOntoRow": (DROP, (2,)),                # p, facing, row
    "DropToRow": (DROP, (1,)),                  # facing, row
    "TravelTo": (TRAVEL, (1, 2, 3, 4)),         # p, map, x, y, z
    "WriteMapCell": (EDIT, (0, 1, 2)),
    "WriteColumnMarker": (EDIT, (0, 2, 1)),     # x, z, row -> x, row, z
    "EmptyMapRegion": (EDIT, (0, 1, 2, 3, 4, 5)),
}


class SceneError(Exception):
    pass


class Step:
    """One step of an event's script: kind, the map of a travel, the tile of
    a placement or arrival (column, row, level), the row of a drop, or the
    cells of an edit (x, y, z counted from 0); where it is written."""

    def __init__(self, event, kind, values, where):
        self.event, self.kind, self.where = event, kind, where
        self.map = None
        self.tile = None
        self.row = None
        self.cells = []
        if kind == PLACE:
            self.tile = tuple(values)
        elif kind == TRAVEL:
            self.map, self.tile = values[0], tuple(values[1:])
        elif kind == DROP:
            self.row = values[0]
        elif len(values) == 3:
            self.cells = [tuple(values)]
        else:
            x0, x1, y0, y1, z0, z1 = values
            self.cells = [(x, y, z) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)
                          for z in range(z0, z1 + 1)]

    def __repr__(self):
        what = {PLACE: "tile %s" % (self.tile,), TRAVEL: "map %s tile %s" % (self.map, self.tile),
                DROP: "row %s" % self.row, EDIT: "%d cells" % len(self.cells)}[self.kind]
        return "event %d %s %s (%s)" % (self.event, self.kind, what, self.where)


# --- Reading the sources ------------------------------------------------------------

def strip_comments(text):
    """Comments and strings blanked out, keeping every offset and line."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, start, opening="{", closing="}"):
    """Offset just past the bracket that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    raise SceneError("unbalanced %s at offset %d" % (opening, start))


def split_args(text):
    """Top-level comma-separated parts of an argument list."""
    parts, depth, current = [], 0, []
    for c in text:
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        if c == "," and depth == 0:
            parts.append("".join(current).strip())
            current = []
        else:
            current.append(c)
    if "".join(current).strip():
        parts.append("".join(current).strip())
    return parts


class Function:
    def __init__(self, source, name, params, start, end):
        self.source, self.name, self.start, self.end = source, name, start, end
        self.params = [p.split()[-1].lstrip("&*") for p in split_args(params) if p.strip()]


class Source:
    """One .cpp file: its functions, constants, structs and tables."""

    def __init__(self, path, rel):
        self.rel = rel
        with open(path, encoding="utf-8") as f:
            self.text = strip_comments(f.read())
        self.functions = []
        for m in re.finditer(r"^[ \t]*(?:static\s+)?(?:int|void|bool|double)\s+(?:C_\w+::)?(\w+)\(([^()]*)\)\s*\{",
                             self.text, re.M):
            start = m.end() - 1
            self.functions.append(Function(self, m.group(1), m.group(2), start, matching(self.text, start)))
        self.structs = {}
        for m in re.finditer(r"\bstruct\s+(\w+)\s*\{([^{}]*)\}\s*;", self.text):
            fields = []
            for decl in m.group(2).split(";"):
                decl = re.sub(r"^\s*(?:const\s+)?[\w:<>*&\s]*?\b(?:int|double|bool|char\s*\*?|Lines)\s+", "", decl)
                for part in decl.split(","):
                    name = re.match(r"\s*\**\s*(\w+)", part)
                    if name:
                        fields.append(name.group(1))
            self.structs[m.group(1)] = fields
        self.constants = {}
        for m in re.finditer(r"\bconstexpr\s+(?:int|double)\s+([^;]*);", self.text):
            for part in split_args(m.group(1)):
                hit = re.match(r"(\w+)\s*=\s*(.+)$", part, re.S)
                if hit:
                    try:
                        self.constants[hit.group(1)] = self.evaluate(hit.group(2), {})
                    except SceneError:
                        pass
        self.tables = {}  # name -> (struct name or None, the initializer's text)
        for m in re.finditer(r"\bconstexpr\s+(?:const\s+)?(\w+)\s+(\w+)\[\d*\]\s*=\s*\{", self.text):
            start = m.end() - 1
            self.tables[m.group(2)] = (m.group(1), self.text[start:matching(self.text, start)])

    def line_of(self, offset):
        return self.text.count("\n", 0, offset) + 1

    def evaluate(self, expr, env):
        """The value of an integer expression of numbers, names and members."""
        def name(m):
            word = m.group(0)
            if word in env:
                return repr(env[word])
            if word in self.constants:
                return repr(self.constants[word])
            raise SceneError("%s: %r is not a number the scripts' reader knows" % (self.rel, word))
        text = re.sub(r"\b[A-Za-z_]\w*(?:\.\w+)*(?:\[\d+\])?", name, expr.strip())
        if not re.fullmatch(r"[\d\s+\-*/()%.]+", text):
            raise SceneError("%s: cannot evaluate %r" % (self.rel, expr))
        value = eval(text.replace("/", "//"), {"__builtins__": {}})
        return int(value)

    def rows_of(self, table):
        """The rows of a constant table of structs, as dicts of their fields."""
        struct, body = self.tables[table]
        fields = self.structs.get(struct)
        if fields is None:
            raise SceneError("%s: the table %s is not of a struct the reader knows" % (self.rel, table))
        rows = []
        for row in split_args(body[1:-1]):
            values = split_args(row.strip()[1:-1])
            entry = {}
            for field, value in zip(fields, values):
                if value.startswith("{"):
                    for k, item in enumerate(split_args(value[1:-1])):
                        entry["%s[%d]" % (field, k)] = item
                else:
                    entry[field] = value
            rows.append(entry)
        return rows


# --- Following the scripts --------------------------------------------------------------

def statement_end(text, at):
    """Offset just past the statement that starts at (or after blanks from)
    at: a block, a loop or condition with its own statement, or up to ';'."""
    while text[at].isspace():
        at += 1
    if text[at] == "{":
        return matching(text, at)
    head = re.match(r"(?:for|if|while)\s*\(", text[at:])
    if head:
        return statement_end(text, matching(text, at + head.end() - 1, "(", ")"))
    return text.index(";", at) + 1


def loops_around(fn, offset):
    """The loops of a function that enclose an offset, outermost first:
    (variable, values) or (variable, table, struct) for a loop over a table."""
    text = fn.source.text
    found = []
    for m in re.finditer(r"\bfor\s*\(", text[fn.start:fn.end]):
        head_start = fn.start + m.end() - 1
        head_end = matching(text, head_start, "(", ")")
        head = text[head_start + 1:head_end - 1]
        body_end = statement_end(text, head_end)
        if head_end <= offset < body_end:
            found.append((head, head_start))
    return found


def loop_values(fn, head, env, where):
    src = fn.source
    counted = re.fullmatch(r"\s*int\s+(\w+)\s*=\s*([^;]+);\s*\1\s*(<=|<)\s*([^;]+);\s*(?:\+\+\1|\1\+\+)\s*", head)
    if counted:
        var, first, op, last = counted.groups()
        first, last = src.evaluate(first, env), src.evaluate(last, env)
        return var, [{var: v} for v in range(first, last + 1 if op == "<=" else last)]
    ranged = re.fullmatch(r"\s*const\s+(\w+)\s*&\s*(\w+)\s*:\s*([\w.>-]+)\s*", head)
    if ranged:
        struct, var, over = ranged.groups()
        if over in src.tables:
            tables = [over]
        else:
            # Over a table picked at run time (a member of a row): every
            # table of its struct in the file.
            tables = [name for name, (kind, _) in src.tables.items() if kind == struct]
        if not tables:
            raise SceneError("%s: no table for the loop for (%s)" % (where, head.strip()))
        values = []
        for row in (r for table in tables for r in src.rows_of(table)):
            values.append({"%s.%s" % (var, k): src.evaluate(v, env) for k, v in row.items()
                           if re.fullmatch(r"[-\w\s+*]+", v) and not re.fullmatch(r"[A-Za-z_]\w*", v)
                           or re.fullmatch(r"-?\d+", v)})
        return var, values
    raise SceneError("%s: a loop the scripts' reader cannot unroll: for (%s)" % (where, head.strip()))


def expand(fn, offset, env, where):
    """Every binding of the loop variables around an offset."""
    bindings = [dict(env)]
    for head, _ in loops_around(fn, offset):
        _, values = loop_values(fn, head, env, where)
        bindings = [dict(b, **v) for b in bindings for v in values]
    return bindings


class Scripts:
    def __init__(self, source_dir):
        self.sources = []
        for folder in SCRIPT_DIRS:
            for path in sorted(glob.glob(os.path.join(source_dir, folder, "*.cpp"))):
                self.sources.append(Source(path, os.path.relpath(path, source_dir)))
        self.functions = {}
        for src in self.sources:
            for fn in src.functions:
                # A helper of the same name in another file stays with its file.
                self.functions.setdefault(fn.name, []).append(fn)

    def find(self, name, src):
        fns = self.functions.get(name, [])
        own = [f for f in fns if f.source is src]
        return (own or fns)[:1]

    def steps(self):
        """Every step of every event's script, in the order of the script."""
        out = []
        for src in self.sources:
            for fn in src.functions:
                m = re.fullmatch(r"RunEvent(\d+)", fn.name)
                if m:
                    self.follow(fn, int(m.group(1)), {}, out, [fn.name])
        # A helper that a script reaches twice (named in two rows of a table)
        # gives its steps once.
        unique, seen = [], set()
        for step in out:
            key = (step.event, step.kind, step.map, step.tile, step.row, tuple(step.cells), step.where)
            if key not in seen:
                seen.add(key)
                unique.append(step)
        return unique

    def follow(self, fn, event, env, out, path):
        src = fn.source
        text = src.text
        body = text[fn.start:fn.end]
        names = set(STEPS)
        # Calls of steps and helpers, and helpers named in the file's tables.
        for m in re.finditer(r"\b(\w+)\s*(\()?", body):
            word, call = m.group(1), m.group(2)
            if word not in names and word not in self.functions and word not in src.tables:
                continue
            offset = fn.start + m.start()
            where = "%s:%d" % (src.rel, src.line_of(offset))
            if word in names and call:
                if word in path:
                    continue  # the step's own definition
                args = split_args(text[fn.start + m.end() - 1 + 1:matching(text, fn.start + m.end() - 1, "(", ")") - 1])
                kind, picks = STEPS[word]
                for binding in expand(fn, offset, env, where):
                    values = [self.value(src, args[i], binding, where) for i in picks]
                    out.append(Step(event, kind, values, where))
            elif word in self.functions and word not in path and not word.startswith("RunEvent"):
                helpers = self.find(word, src)
                if not helpers:
                    continue
                helper = helpers[0]
                if not self.has_steps(helper, set()):
                    continue
                bindings = [{}]
                if call and helper.params:
                    open_at = fn.start + m.end() - 1
                    args = split_args(text[open_at + 1:matching(text, open_at, "(", ")") - 1])
                    bindings = []
                    for binding in expand(fn, offset, env, where):
                        bound = {}
                        for param, arg in zip(helper.params, args):
                            try:
                                bound[param] = self.value(src, arg, binding, where)
                            except SceneError:
                                pass  # not a number (the player, a table row): unused by the steps
                        bindings.append(bound)
                for bound in bindings:
                    self.follow(helper, event, bound, out, path + [word])
            elif word in src.tables and not call:
                # A table naming helpers (a scene's stages): each helper it names.
                for helper_name in sorted(set(re.findall(r"\b(\w+)\b", src.tables[word][1]))):
                    if helper_name in self.functions and helper_name not in path:
                        helper = self.find(helper_name, src)[0]
                        if not helper.params and self.has_steps(helper, set()):
                            self.follow(helper, event, {}, out, path + [helper_name])

    def has_steps(self, fn, seen):
        if fn.name in seen:
            return False
        seen.add(fn.name)
        body = fn.source.text[fn.start:fn.end]
        for word in set(re.findall(r"\b(\w+)\b", body)):
            if word in STEPS and word != fn.name:
                return True
            if word in self.functions and not word.startswith("RunEvent") and word != fn.name:
                if any(self.has_steps(h, seen) for h in self.find(word, fn.source)):
                    return True
            if word in fn.source.tables:
                for name in re.findall(r"\b(\w+)\b", fn.source.tables[word][1]):
                    if name in self.functions and any(self.has_steps(h, seen) for h in self.find(name, fn.source)):
                        return True
        return False

    @staticmethod
    def value(src, arg, env, where):
        try:
            return src.evaluate(arg, env)
        except SceneError as error:
            raise SceneError("%s: %s" % (where, error))


def read_steps(source_dir):
    """Every step of the story scripts that puts the player somewhere or
    edits a room, in script order."""
    return Scripts(source_dir).steps()


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        for step in read_steps(argv[1]):
            print(step)
    except SceneError as error:
        print("scenes: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
