"""bench.py VELKAN LEVEL...

For each level, the medians of three times, taken in turn so that all meet the same machine:

  convert  the whole process, without a display
  start    the whole process, on a command line that describes no conversion
  floor    reading the file, inflating the chunks that are needed, writing the same files

and the conversion's peak memory. The aim is a ratio convert / (start + floor) of at most 1.25.
"""

import os
import shutil
import statistics
import struct
import sys
import tempfile
import time
import zlib
from pathlib import Path

ROUNDS = 41
COMPRESSED_VERSIONS = (0x00345254, 0xFFFFFFF0, 0x03452548)


def run(arguments):
    """The exit status of a program whose three streams lead nowhere."""
    streams = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_RDWR, 0) for fd in range(3)]
    arguments = [str(argument) for argument in arguments]
    pid = os.posix_spawnp(arguments[0], arguments, os.environ, file_actions=streams)
    return os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])


def floor(level, files, folder):
    data = memoryview(level.read_bytes())
    if struct.unpack_from("<I", data)[0] in COMPRESSED_VERSIONS:
        needed = (0,) if level.suffix.lower() == ".trc" else (0, 3)
        position = 10
        for chunk in range(max(needed) + 1):
            size, stored = struct.unpack_from("<II", data, position)
            position += 8
            if chunk in needed:
                zlib.decompress(data[position : position + stored], bufsize=size)
            position += stored
    for name, content in files:
        if content is None:
            os.mkdir(f"{folder}/{name}")
        else:
            handle = os.open(f"{folder}/{name}", os.O_WRONLY | os.O_CREAT)
            os.write(handle, content)
            os.close(handle)


def measure(velkan, level, scratch):
    out = scratch / "out"
    convert = [velkan, "/makewas", level, "/export", out / "set.was"]

    def milliseconds(job):
        shutil.rmtree(out, ignore_errors=True)
        out.mkdir()
        start = time.perf_counter()
        job()
        return (time.perf_counter() - start) * 1000

    out.mkdir(exist_ok=True)
    if run(["time", "-f", "%M", "-o", scratch / "peak"] + convert) != 0:
        sys.exit(f"{level} does not convert")
    peak_mib = int((scratch / "peak").read_text()) / 1024
    files = [
        (str(path.relative_to(out)), None if path.is_dir() else path.read_bytes())
        for path in sorted(out.rglob("*"))
    ]
    jobs = (lambda: run(convert), lambda: run([velkan, "/makewas"]), lambda: floor(level, files, out))
    rounds = [[milliseconds(job) for job in jobs] for _ in range(ROUNDS)]
    return [statistics.median(times) for times in zip(*rounds)] + [peak_mib]


def main(velkan, *levels):
    if not levels:
        sys.exit("usage: scripts/bench LEVEL...")
    os.environ.pop("DISPLAY", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    print(f"{'level':<16}{'convert ms':>12}{'start ms':>10}{'floor ms':>10}{'ratio':>7}{'peak MiB':>10}")
    for level in map(Path, levels):
        with tempfile.TemporaryDirectory() as scratch:
            os.environ["XDG_CONFIG_HOME"] = scratch
            convert, start, least, peak = measure(velkan, level, Path(scratch))
        ratio = convert / (start + least)
        print(f"{level.name:<16}{convert:>12.1f}{start:>10.1f}{least:>10.1f}{ratio:>7.2f}{peak:>10.1f}")


if __name__ == "__main__":
    main(*sys.argv[1:])
