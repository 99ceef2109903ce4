#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks the installed program.

Every file lands where the desktop looks for it and nothing else is installed; the desktop
entry, the document type and the help page are valid and agree with each other and with the
programs; the installed CLI runs; and the installed window program, started from a folder
it cannot write, keeps its settings and backup in the user's configuration folder.
"""

import argparse
import html.parser
import json
import os
import pwd
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

SKIP = 77
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=120, **kw)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def desktop_entry(path, group="Desktop Entry"):
    entry = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == group and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key] = value
    return entry


class HelpPage(html.parser.HTMLParser):
    """Collects what the checks need and the faults of nesting."""

    VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
            "source", "track", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.errors = []
        self.ids = set()
        self.links = []
        self.tags = set()
        self.charset = None
        self.external = []
        self.text = []
        self.doctype = None

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        if "id" in a:
            if a["id"] in self.ids:
                self.errors.append("id used twice: " + a["id"])
            self.ids.add(a["id"])
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"]
        if tag == "a" and "href" in a:
            self.links.append(a["href"])
        for name in ("src", "href"):
            value = a.get(name) or ""
            if tag != "a" and value:
                self.external.append(f"<{tag} {name}={value}>")
            elif re.match(r"^(https?:|//|file:)", value):
                self.external.append(f"<{tag} {name}={value}>")
        if tag not in self.VOID:
            self.stack.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in self.VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        if tag in self.VOID:
            return
        if not self.stack or self.stack[-1][0] != tag:
            open_tag = self.stack[-1] if self.stack else None
            self.errors.append(f"</{tag}> at line {self.getpos()[0]} closes {open_tag}")
            return
        self.stack.pop()

    def handle_data(self, data):
        self.text.append(data)


def check_files(prefix, args):
    share = os.path.join(prefix, args.datadir)
    icons_src = os.path.join(args.source, "resources", "icons")
    sizes = sorted(int(m.group(1)) for name in os.listdir(icons_src)
                   if (m := re.fullmatch(r"hueloom-(\d+)\.png", name)))
    check(sizes == [16, 32, 48, 64, 128, 256], f"icon sizes in the sources: {sizes}")
    expected = {
        os.path.join(args.bindir, "hueloom"),
        os.path.join(args.bindir, "hueloom-cli"),
        os.path.join(args.datadir, "hueloom", "HueloomHelp.htm"),
        os.path.join(args.datadir, "hueloom", "HueloomHelp_en.htm"),
        os.path.join(args.datadir, "applications", "hueloom.desktop"),
        os.path.join(args.datadir, "mime", "packages", "hueloom.xml"),
        os.path.join(args.datadir, "icons", "hicolor", "scalable", "apps", "hueloom.svg"),
    }
    for size in sizes:
        expected.add(os.path.join(args.datadir, "icons", "hicolor", f"{size}x{size}", "apps",
                                  "hueloom.png"))
    installed = set()
    for root, _dirs, files in os.walk(prefix):
        for name in files:
            installed.add(os.path.relpath(os.path.join(root, name), prefix))
    check(not (expected - installed), f"not installed: {sorted(expected - installed)}")
    check(not (installed - expected), f"installed but not expected: {sorted(installed - expected)}")
    for program in ("hueloom", "hueloom-cli"):
        path = os.path.join(prefix, args.bindir, program)
        check(os.access(path, os.X_OK), f"{program} is not executable")
    for size in sizes:
        path = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", "hueloom.png")
        if os.path.exists(path):
            check(png_size(path) == (size, size),
                  f"{size}x{size} icon is a PNG of {png_size(path)}")
    svg = os.path.join(share, "icons", "hicolor", "scalable", "apps", "hueloom.svg")
    if os.path.exists(svg):
        root = ET.parse(svg).getroot()
        check(root.tag == "{http://www.w3.org/2000/svg}svg", "the scalable icon is no SVG")


def mime_type_of(share):
    """The document type's name and globs, after checking its comments."""
    path = os.path.join(share, "mime", "packages", "hueloom.xml")
    if shutil.which("xmllint"):
        result = run(["xmllint", "--noout", path])
        check(result.returncode == 0, f"xmllint: {result.stderr}")
    ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
    root = ET.parse(path).getroot()
    check(root.tag == ns + "mime-info", f"mime root element {root.tag}")
    types = root.findall(ns + "mime-type")
    check(len(types) == 1, f"{len(types)} mime types")
    mime = types[0]
    comments = {c.get("{http://www.w3.org/XML/1998/namespace}lang"): c.text
                for c in mime.findall(ns + "comment")}
    check(comments.get(None), "no English comment on the document type")
    check(comments.get("ja"), "no Japanese comment on the document type")
    globs = [g.get("pattern") for g in mime.findall(ns + "glob")]
    check(globs == ["*.hl"], f"document globs {globs}")
    return mime.get("type")


def check_desktop_entry(prefix, args, mime_type):
    share = os.path.join(prefix, args.datadir)
    path = os.path.join(share, "applications", "hueloom.desktop")
    if shutil.which("desktop-file-validate"):
        result = run(["desktop-file-validate", path])
        check(result.returncode == 0 and "error" not in result.stdout.lower(),
              f"desktop-file-validate: {result.stdout}{result.stderr}")
    else:
        check(False, "desktop-file-validate is missing (package desktop-file-utils)")
    entry = desktop_entry(path)
    check(entry.get("Type") == "Application", "Type is not Application")
    for key in ("Name", "Name[ja]", "GenericName", "GenericName[ja]", "Comment", "Comment[ja]"):
        check(entry.get(key), f"the desktop entry has no {key}")
    exec_words = entry.get("Exec", "").split()
    check(exec_words[:1] == ["hueloom"] and "%f" in exec_words,
          f"Exec does not start hueloom with the file: {entry.get('Exec')}")
    check(entry.get("Icon") == "hueloom", f"Icon={entry.get('Icon')}")
    check(entry.get("Terminal") == "false", "Terminal is not false")
    check(mime_type and mime_type in entry.get("MimeType", "").split(";"),
          f"MimeType {entry.get('MimeType')} lacks the document type {mime_type}")
    # The English interface is one entry of the program's menu away.
    english = desktop_entry(path, "Desktop Action english")
    check("english" in entry.get("Actions", "").split(";"), "no English action")
    check(english.get("Exec", "").split()[:3] == ["hueloom", "--lang", "en"],
          f"the English action runs {english.get('Exec')}")


def english_captions(args):
    """The English of each Japanese text, from the committed translation."""
    root = ET.parse(os.path.join(args.source, "translations", "hueloom_en.ts")).getroot()
    return {m.findtext("source"): m.findtext("translation") or "" for m in root.iter("message")}


def check_help_page(prefix, args, cli, name="HueloomHelp.htm", english=None):
    path = os.path.join(prefix, args.datadir, "hueloom", name)
    with open(path, "rb") as f:
        raw = f.read()
    try:
        source = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        check(False, f"the help page is not UTF-8: {e}")
        return
    page = HelpPage()
    page.feed(source)
    page.close()
    check(page.doctype and page.doctype.lower() == "doctype html", f"doctype {page.doctype}")
    check((page.charset or "").lower() == "utf-8", f"help page charset {page.charset}")
    check(not page.errors, f"help page nesting: {page.errors[:5]}")
    check(not page.stack, f"help page leaves open: {page.stack[:5]}")
    check("script" not in page.tags, "the help page holds a script")
    check(not page.external, f"the help page loads from outside: {page.external}")
    anchors = [link[1:] for link in page.links if link.startswith("#")]
    check(len(anchors) >= 10, f"the table of contents has {len(anchors)} links")
    missing = [a for a in anchors if a not in page.ids]
    check(not missing, f"links to no anchor: {missing}")
    text = "".join(page.text)

    # Every menu command of the main window is described under its caption.
    form = open(os.path.join(args.source, "src", "ui", "Form_RGB.cpp"), encoding="utf-8").read()
    captions = re.findall(r'(?:addMenu|MakeAction)\([^;]*?(?:QStringLiteral|Tr)\("([^"]+)"\)', form)
    check(len(captions) >= 25, f"only {len(captions)} menu captions found in Form_RGB.cpp")
    for caption in captions:
        if english is None:
            shown = re.sub(r"\(&.\)$", "", caption).strip()
        else:
            # English captions carry their mnemonic inside a word or after it.
            shown = re.sub(r"\s*\(&.\)", "", english.get(caption, caption)).replace("&", "")
        check(shown in text, f"the help page {name} does not name the menu command {shown}")

    for name in ("XYZ", "xyY", "L*a*b*", "HVC", "RGB", "Backup_hl_file.hl", "Hueloom.ini",
                 ".hl", "140"):
        check(name in text, f"the help page does not mention {name}")

    # Every verb of the CLI is described.
    result = run([cli, "--help"])
    verbs = re.findall(r"^\s{2,}([a-z][a-z-]+)\s{2,}", result.stdout, re.M)
    check(len(verbs) >= 5, f"verbs read from hueloom-cli --help: {verbs}")
    for verb in verbs:
        check(f"hueloom-cli {verb}" in text, f"the help page does not describe hueloom-cli {verb}")


def start_window_program(prefix, args, work):
    """Starts the installed program from a folder it cannot write, as a user with a fresh
    home, and returns where it put its files."""
    bindir = os.path.join(prefix, args.bindir)
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("XDG_") and k not in ("HOME", "QT_QPA_PLATFORM")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen")
    prefix_cmd = []
    if os.geteuid() == 0:
        # Root may write any folder, so the program runs as an unprivileged user, for
        # whom the installed folder is as read-only as it is for anyone after a system install.
        setpriv = shutil.which("setpriv")
        try:
            nobody = pwd.getpwnam("nobody")
        except KeyError:
            nobody = None
        if not setpriv or not nobody:
            return None
        os.chmod(work, 0o755)
        for folder in (home, runtime):
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
        prefix_cmd = [setpriv, f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                      "--clear-groups", "--"]
        env["USER"] = env["LOGNAME"] = nobody.pw_name
    else:
        for root, dirs, files in os.walk(prefix):
            for name in dirs + files + ["."]:
                p = os.path.join(root, name)
                os.chmod(p, os.stat(p).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))

    before = sorted(os.listdir(bindir))
    # Started as the desktop entry starts it, with the document it was asked to open.
    document = os.path.join(work, "colours.hl")
    shutil.copyfile(os.path.join(args.source, "tests", "fixtures", "entries.hl"), document)
    os.chmod(document, 0o644)
    config = os.path.join(home, ".config", "Hueloom")
    wanted = [os.path.join(config, "Hueloom.ini"), os.path.join(config, "Backup_hl_file.hl")]
    program = subprocess.Popen(prefix_cmd + [os.path.join(bindir, "hueloom"), document], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    started = time.monotonic()
    # The files appear during startup; a sanitized build takes longer to get there.
    while time.monotonic() - started < 60 and program.poll() is None:
        if all(os.path.exists(p) for p in wanted) and time.monotonic() - started >= 2:
            break
        time.sleep(0.1)
    alive = program.poll() is None
    if alive:
        program.terminate()
    output = program.communicate(timeout=30)[0]
    check(alive, f"the installed hueloom ended early (exit {program.returncode}): {output}")
    for p in wanted:
        check(os.path.exists(p), f"the installed hueloom did not make {p}: {output}")
    check(sorted(os.listdir(bindir)) == before,
          f"the installed hueloom wrote beside itself: {sorted(os.listdir(bindir))}")

    # The CLI finds the same settings file: its default folder is the configuration folder.
    result = run(prefix_cmd + [os.path.join(bindir, "hueloom-cli"), "settings"], env=env)
    if check(result.returncode == 0, f"installed hueloom-cli settings: {result.stderr}"):
        settings = json.loads(result.stdout)
        check(settings.get("DefaultFolder") == config,
              f"hueloom-cli settings took {settings.get('DefaultFolder')}, not {config}")
    return config


def main():
    parser = argparse.ArgumentParser()
    for name in ("build", "source", "bindir", "datadir", "version", "cmake"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="hueloom-install-")
    try:
        prefix = os.path.join(work, "prefix")
        result = run([args.cmake, "--install", args.build, "--prefix", prefix])
        if not check(result.returncode == 0, f"cmake --install: {result.stdout}{result.stderr}"):
            return 1
        cli = os.path.join(prefix, args.bindir, "hueloom-cli")
        check_files(prefix, args)
        mime_type = mime_type_of(os.path.join(prefix, args.datadir))
        check_desktop_entry(prefix, args, mime_type)
        check_help_page(prefix, args, cli)
        check_help_page(prefix, args, cli, "HueloomHelp_en.htm", english_captions(args))

        result = run([cli, "--version"])
        check(result.returncode == 0 and result.stdout.strip() == f"hueloom-cli {args.version}",
              f"installed hueloom-cli --version: {result.stdout!r} {result.stderr!r}")

        result = run([os.path.join(prefix, args.bindir, "hueloom"), "--version"],
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        check(result.returncode == 0 and result.stdout.strip() == f"Hueloom {args.version}",
              f"installed hueloom --version: {result.stdout!r} {result.stderr!r}")

        skipped = start_window_program(prefix, args, work) is None
    finally:
        for root, dirs, files in os.walk(work):
            for name in dirs:
                os.chmod(os.path.join(root, name), 0o755)
        shutil.rmtree(work, ignore_errors=True)

    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    if skipped:
        print("SKIP: running as root without setpriv or a user 'nobody': the read-only start "
              "was not tried")
        return SKIP
    print("all install checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
