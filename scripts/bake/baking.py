"""What the picture and sound bakers share: a content-addressed cache, and a mirror of it in the build."""
import hashlib
import os
import shutil
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "plumvale-bake"


def digest(*pieces):
    """A name for the given texts, bytes and files' contents."""
    total = hashlib.sha256()
    for piece in pieces:
        data = piece.read_bytes() if isinstance(piece, Path) else piece
        total.update(hashlib.sha256(data.encode() if isinstance(data, str) else data).digest())
    return total.hexdigest()[:32]


def cached(name, make):
    """The cache's file `name`; `make(path)` writes it when it is not there yet."""
    path = CACHE / name
    if not path.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            make(Path(scratch) / name)
            os.replace(Path(scratch) / name, path)
    return path


def mirror(folder, files):
    """Makes `folder` hold exactly `files`, a map from relative path to cache file, copying what changed."""
    folder.mkdir(parents=True, exist_ok=True)
    record = folder / ".sources"
    before = set(record.read_text().splitlines()) if record.exists() else set()
    for name, source in files.items():
        target = folder / name
        if f"{name} {source.name}" not in before or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
    for path in folder.rglob("*"):
        if path.is_file() and path != record and str(path.relative_to(folder)) not in files:
            path.unlink()
    record.write_text("".join(f"{name} {source.name}\n" for name, source in files.items()))
