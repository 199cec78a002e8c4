#!/usr/bin/python3
"""Makes the folder the web server serves: the page and the module under names that carry a
hash of their bytes (so browsers may keep them for a year), the manifest, the service worker
with the list of files it keeps offline, and a gzip and a brotli copy of every file.

    web_site.py --module DIR --page DIR --out DIR

Nothing else of the build tree goes in, so the site holds no build files or local paths."""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

MODULE_FILES = ["overtake.js", "overtake.wasm", "overtake.data"]
PAGE_FILES = ["page.js", "page.css", "audio_worklet.js", "icon_192.png", "icon_512.png"]
COMPRESSED_KINDS = (".html", ".js", ".css", ".wasm", ".data", ".webmanifest", ".json")


def hashed_name(name, body):
    stem, extension = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(body).hexdigest()[:12]}{extension}"


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as file:
        return file.read()


def write(folder, name, body):
    with open(os.path.join(folder, name), "wb") as file:
        file.write(body)


def manifest(names):
    icons = [{"src": names[f"icon_{size}.png"], "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"}
             for size in (192, 512)]
    return json.dumps({
        "id": "./",
        "name": "Overtake",
        "short_name": "Overtake",
        "description": "Highway traffic racing: pick a car, dress it and race through traffic.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": "#000000",
        "background_color": "#000000",
        "icons": icons,
    }, indent=1).encode()


def index_page(template, names):
    text = template.decode()
    for name, served in names.items():
        text = text.replace(f'"{name}"', f'"{served}"')
    return text.encode()


def service_worker(template, files):
    version = hashlib.sha256(b"".join(hashlib.sha256(body).digest() for _, body in sorted(files.items()))).hexdigest()
    text = template.decode().replace("'@VERSION@'", json.dumps(version[:16]))
    return text.replace("'@FILES@'", json.dumps(sorted(files))).encode()


def compress(folder, name, body):
    if not name.endswith(COMPRESSED_KINDS):
        return
    write(folder, name + ".gz", gzip.compress(body, compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--quality=11", "--force", "--output=" + os.path.join(folder, name + ".br"),
                    os.path.join(folder, name)], check=True)


def build_site(module_dir, page_dir, out_dir):
    names = {}
    files = {}
    sources = [(module_dir, name) for name in MODULE_FILES] + [(page_dir, name) for name in PAGE_FILES]
    for folder, name in sources:
        body = read(folder, name)
        names[name] = hashed_name(name, body)
        files[names[name]] = body
    # The page script names the module's files only as the index page hands them over.
    files["manifest.webmanifest"] = manifest(names)
    files["index.html"] = index_page(read(page_dir, "index.html"), names)
    files["sw.js"] = service_worker(read(page_dir, "sw.js"), files)

    parent = os.path.dirname(os.path.abspath(out_dir))
    staging = tempfile.mkdtemp(prefix=".site-", dir=parent)
    for name, body in files.items():
        write(staging, name, body)
        compress(staging, name, body)
    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    os.rename(staging, out_dir)
    os.chmod(out_dir, 0o755)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True, help="folder of overtake.js, .wasm and .data")
    parser.add_argument("--page", required=True, help="folder of the page's own files")
    parser.add_argument("--out", required=True, help="the site folder to (re)write")
    args = parser.parse_args()
    build_site(args.module, args.page, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
