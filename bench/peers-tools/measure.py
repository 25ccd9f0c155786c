#!/usr/bin/env python3
"""Measures the whole game the way a player meets it: start, first picture, memory, idle,
clicks and exit, beside a bare SDL2 program measured the same way in the same rounds.

bench/peers installs and builds what this needs, then runs it; see docs/performance.md for
how each number is taken and how to read the table."""

import argparse
import os
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

CLOCK_TICK_NS = 1_000_000_000 // os.sysconf("SC_CLK_TCK")
MIB = 1024 * 1024
SCREEN = "1920x1440x24"  # tall enough for the game's full 720 x 1280 window
START_TIMEOUT_S = 60.0
EXIT_TIMEOUT_S = 10.0
POINTER_REST_S = 0.2  # after the pointer moves, before a click is counted


class Program:
    """One program to measure: how to start it and where on its window a click lands.

    Click points are fractions of the window's width and height, visited in turn: on the
    game's board they are free tiles of the opening deal, each taken back with U before the
    next click so that every click takes a tile and the tray never fills; on the game's
    title and on the bare program the middle of the window."""

    def __init__(self, key, title, command, clicks, undo=None):
        self.key = key
        self.title = title
        self.command = command
        self.clicks = clicks
        self.undo = undo  # a key that gives the click's effect back, pressed after each


# The densest map's free top tiles, as fractions of the 720 x 1280 window.
DENSEST_TILES = [(232 / 720, y / 1280) for y in (410, 490, 570, 650)] + [
    (x / 720, y / 1280) for y in (440, 520, 600) for x in (302, 355, 408)]
CENTRE = [(0.5, 0.5)]


def densest_map(folder):
    """The map with the most tiles: every cell of its comma-separated layer rows but 0."""
    best, most = None, -1
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path) as f:
            tiles = sum(cell.strip() != "0" for line in f if "," in line
                        for cell in line.split(","))
        if tiles > most:
            best, most = path, tiles
    return best


def programs(args):
    found = []
    builds = [("", args.mosslight)] + ([(" (base)", args.base)] if args.base else [])
    densest = densest_map(args.maps) if args.maps else None
    for suffix, game in builds:
        key = "base" if suffix else ""
        # A plain start opens on the title, whose empty parts a click leaves alone.
        found.append(Program(key or "mosslight", "Mosslight plain start" + suffix, [game],
                             CENTRE))
        if densest:
            name = os.path.splitext(os.path.basename(densest))[0]
            found.append(Program(key + "densest", "Mosslight --board " + name + suffix,
                                 [game, "--board", densest], DENSEST_TILES, "u"))
    found.append(Program("bare", "bare SDL2", [args.bare], CENTRE))
    if args.only:
        wanted = set(args.only.split(","))
        found = [p for p in found if p.key in wanted or p.key == "bare"]
    return found


class Session:
    """The X server and scratch home every program runs in; stops the server and every
    program started in it, however the run ends."""

    def __init__(self, keep):
        self.keep = keep
        self.scratch = tempfile.mkdtemp(prefix="mosslight-peers-")
        self.started = []
        self.env = None

    def __enter__(self):
        try:
            return self._open()
        except BaseException:
            self.__exit__()
            raise

    def _open(self):
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, self._on_signal)
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        display = self._start_x()
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY",
                            "SESSION_MANAGER", "MOSSLIGHT_RENDERER")}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
                   MOSSLIGHT_DATA_DIR=os.path.join(self.scratch, "mosslight-data"),
                   SDL_VIDEODRIVER="x11")
        self.env = env
        return self

    def __exit__(self, *exc):
        self.stop_all()
        if not self.keep:
            shutil.rmtree(self.scratch, ignore_errors=True)
        return False

    def _on_signal(self, signum, frame):
        raise SystemExit(128 + signum)  # unwinds through __exit__, which stops everything

    def spawn(self, command, **kwargs):
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def stop(self, process):
        """Ends a process and whatever it started in its session."""
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        else:
            try:
                os.killpg(process.pid, signal.SIGKILL)  # its leftovers, if any
            except ProcessLookupError:
                pass
        if process in self.started:
            self.started.remove(process)

    def stop_all(self):
        for process in reversed(list(self.started)):
            self.stop(process)

    def _start_x(self):
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-br",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = read_line(read_end, 20.0)
        os.close(read_end)
        if not number:
            raise SystemExit("peers: Xvfb did not start")
        return ":" + number.strip()


def read_line(fd, timeout):
    """One line from a pipe, or None after timeout seconds."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return None
        chunk = os.read(fd, 1)
        if not chunk:
            return data.decode() or None
        data += chunk
    return data.decode()


def process_tree(pid):
    """The process and every process it started that is still running."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [pid]
    while todo:
        p = todo.pop()
        tree.append(p)
        todo.extend(children.get(p, []))
    return tree


def cpu_ns(pid):
    """CPU time of the whole process tree, twice: each running thread's scheduler clock in
    nanoseconds (exact), and the processes' utime + stime (whole ticks, but it keeps what
    threads that already ended used)."""
    threads, ticks = {}, 0
    for p in process_tree(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks += (int(fields[11]) + int(fields[12])) * CLOCK_TICK_NS
            for tid in os.listdir(f"/proc/{p}/task"):
                with open(f"/proc/{p}/task/{tid}/schedstat") as f:
                    threads[int(tid)] = int(f.read().split()[0])
        except OSError:
            continue
    return threads, ticks


def cpu_used(before, after):
    """Nanoseconds used between two readings: what each thread running at the end added
    (all of it for a thread that is new, or whose number was reused), unless the ticks
    show clearly more, which threads that ended in between took."""
    exact = 0
    for tid, now in after[0].items():
        then = before[0].get(tid, 0)
        exact += now - then if now >= then else now
    ticks = after[1] - before[1]
    return ticks if ticks - exact > 2 * CLOCK_TICK_NS else exact


def memory_kib(pid):
    rss = hwm = 0
    for p in process_tree(pid):
        try:
            with open(f"/proc/{p}/status") as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        rss += int(line.split()[1])
                    elif line.startswith("VmHWM:"):
                        hwm += int(line.split()[1])
        except OSError:
            continue
    return rss, hwm


def measure_once(session, program, args, log, full=True, shots=None):
    """Starts the program once and takes every measure; returns a dict, or raises
    RuntimeError with what went wrong. With shots (a file name stem), the screen is saved
    after settling and after the clicks."""
    watch = session.spawn([args.xwatch, str(int(START_TIMEOUT_S * 1000))], env=session.env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    game = None
    try:
        if read_line(watch.stdout.fileno(), 10.0) != "ready\n":
            raise RuntimeError("the window watcher did not start")
        start = time.monotonic_ns()
        game = session.spawn(program.command, env=session.env, cwd=session.scratch,
                             stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        mapped = read_line(watch.stdout.fileno(), START_TIMEOUT_S)
        if not mapped or not mapped.startswith("mapped "):
            raise RuntimeError("no window appeared")
        drawn = read_line(watch.stdout.fileno(), START_TIMEOUT_S)
        if not drawn or not drawn.startswith("drawn "):
            raise RuntimeError("the window never showed a picture")
        _, mapped_ns, _, x, y, _, _ = mapped.split()
        _, drawn_ns, width, height = drawn.split()
        result = {"mapped_ms": (int(mapped_ns) - start) / 1e6,
                  "drawn_ms": (int(drawn_ns) - start) / 1e6}
        if full:
            result.update(settled_measures(game, program, args, int(x), int(y), int(width),
                                           int(height), session.env, shots))
        result["exit_ms"] = exit_after_sigterm(game)
        return result
    finally:
        session.stop(watch)
        if game is not None:
            session.stop(game)


def settled_measures(game, program, args, x, y, width, height, env, shots):
    points = [(x + int(fx * width), y + int(fy * height)) for fx, fy in program.clicks]
    # The pointer rests where the first click lands, so that neither the idle span nor the
    # clicks pay for the pointer entering the window.
    xdotool(env, "mousemove", str(points[0][0]), str(points[0][1]))
    time.sleep(args.settle)
    alive(game)
    if shots:
        save_screen(args.xwatch, env, shots + "-settled.png")
    rss, hwm = memory_kib(game.pid)
    before = cpu_ns(game.pid)
    time.sleep(args.idle)
    idle = cpu_used(before, cpu_ns(game.pid))
    alive(game)
    # Only the second after each click counts: not the pointer's move, nor the undo.
    clicks = 0
    for i in range(args.clicks):
        px, py = points[i % len(points)]
        xdotool(env, "mousemove", str(px), str(py))
        time.sleep(POINTER_REST_S)
        before = cpu_ns(game.pid)
        xdotool(env, "click", "1")
        time.sleep(1.0)
        clicks += cpu_used(before, cpu_ns(game.pid))
        if program.undo:
            xdotool(env, "key", program.undo)
            time.sleep(1.0)
    alive(game)
    if shots:
        save_screen(args.xwatch, env, shots + "-clicked.png")
    result = {"rss_mib": rss / 1024, "hwm_mib": hwm / 1024,
              "idle_pct": 100.0 * idle / (args.idle * 1e9)}
    if args.clicks:
        result["click_ms"] = clicks / 1e6 / args.clicks
    return result


def save_screen(xwatch, env, path):
    """The whole screen as a PNG, written with nothing but zlib."""
    ppm = path + ".ppm"
    subprocess.run([xwatch, "--shot", ppm], env=env, check=True)
    with open(ppm, "rb") as f:
        data = f.read()
    os.remove(ppm)
    _, size, _, pixels = data.split(b"\n", 3)
    width, height = (int(v) for v in size.split())
    stride = width * 3
    rows = b"".join(b"\0" + pixels[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body)))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                                                    8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def alive(game):
    if game.poll() is not None:
        raise RuntimeError(f"it ended by itself (exit status {game.returncode})")


def xdotool(env, *words):
    subprocess.run(["xdotool", *words], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def exit_after_sigterm(game):
    """Milliseconds from SIGTERM until the process is gone (reaped), as a session's logout
    or a window manager's close would end it."""
    start = time.monotonic_ns()
    game.send_signal(signal.SIGTERM)
    # Looked for every 0.1 ms: wait() with a timeout sleeps 0.5, 1, 2, 4 ms ... between its
    # looks, so any exit between 3.5 and 7.5 ms would read as 7.5 ms.
    deadline = start + int(EXIT_TIMEOUT_S * 1e9)
    while game.poll() is None:
        if time.monotonic_ns() > deadline:
            return float("inf")
        time.sleep(0.0001)
    return (time.monotonic_ns() - start) / 1e6


MEASURES = [
    ("mapped_ms", "start -> window mapped", "ms", "—"),
    ("drawn_ms", "start -> first frame drawn", "ms", "≤ 1.5 × bare SDL2"),
    ("rss_mib", "resident memory after settling (VmRSS)", "MiB", "≤ 32 MiB"),
    ("hwm_mib", "peak resident memory (VmHWM)", "MiB", "—"),
    ("idle_pct", "idle CPU over {idle} s", "% of a core", "≤ 0.02 %"),
    ("click_ms", "CPU per click ({clicks} clicks, 1 s apart)", "ms", "≤ 10 ms"),
    ("exit_ms", "exit after SIGTERM", "ms", "≤ 15 ms"),
]


def number(value, unit):
    if value == float("inf"):
        return f"> {EXIT_TIMEOUT_S:.0f} s"
    if unit == "% of a core":
        return f"{value:.3f} %"
    if unit == "MiB":
        return f"{value:.1f} MiB"
    return f"{value:.0f} ms" if value >= 10 else f"{value:.1f} ms"


def table(progs, results, args):
    """Markdown: one row per measure, one column per program; each cell the median over the
    rounds and, in brackets, the median of the round-by-round ratios to the bare program."""
    bare = results["bare"]
    head = ["measure"] + [p.title for p in progs] + ["goal (game)"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for key, label, unit, goal in MEASURES:
        if key == "click_ms" and not args.clicks:
            continue
        cells = [label.format(idle=f"{args.idle:g}", clicks=args.clicks)]
        for p in progs:
            cells.append(cell(p, results[p.key], bare, key, unit))
        cells.append(goal)
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def cell(program, runs, bare, key, unit):
    values = [r[key] for r in runs if r and key in r]
    if not values:
        return "failed"
    text = number(statistics.median(values), unit)
    if program.key == "bare":
        return text
    ratios = [r[key] / b[key] for r, b in zip(runs, bare)
              if r and b and key in r and key in b and 0 < b[key] < float("inf")
              and r[key] != float("inf")]
    # A ratio to a floor below what can be told from nothing says nothing.
    floor_ok = unit != "% of a core" or min((b[key] for b in bare if b and key in b),
                                           default=0) >= 0.005
    if ratios and floor_ok:
        text += f" ({statistics.median(ratios):.1f}×)"
    return text


def main():
    parser = argparse.ArgumentParser(
        prog="bench/peers", description=__doc__.split("\n\n")[0],
        epilog="bench/peers gives --mosslight, --bare, --xwatch and --maps itself.")
    parser.add_argument("--mosslight", required=True, help="the game's binary")
    parser.add_argument("--bare", required=True, help="the bare SDL2 program")
    parser.add_argument("--xwatch", required=True, help="the window watcher")
    parser.add_argument("--base", help="another build of the game, measured beside it in the "
                        "same rounds (before and after a change)")
    parser.add_argument("--maps", help="the shipped maps: the one with the most tiles gets a "
                        "second game column (mosslight --board MAP)")
    parser.add_argument("--rounds", type=int, default=3, help="rounds, order rotated (3)")
    parser.add_argument("--idle", type=float, default=20.0, help="idle seconds (20)")
    parser.add_argument("--clicks", type=int, default=30, help="clicks, 1 s apart (30)")
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds after the first frame before measuring (3)")
    parser.add_argument("--only", help="comma-separated keys: mosslight,densest,base,"
                        "basedensest "
                        "(the bare program always runs)")
    parser.add_argument("--csv", help="also write every round's numbers to this file")
    parser.add_argument("--no-warmup", action="store_true",
                        help="count the first start too (cold caches)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    parser.add_argument("--shots", help="save the screen after settling and after the clicks "
                        "of round 1 as PNGs in this folder, to check where the clicks land")
    args = parser.parse_args()
    if args.rounds < 1 or args.idle <= 0 or args.clicks < 0 or args.settle < 0:
        parser.error("rounds must be at least 1, idle above 0, clicks and settle 0 or more")

    # The programs run in the scratch folder, so the paths given are taken from here.
    for name in ("mosslight", "base", "bare", "xwatch"):
        path = getattr(args, name)
        if path is not None:
            if not os.access(path, os.X_OK):
                parser.error(f"--{name}: {path} is not a program")
            setattr(args, name, os.path.abspath(path))
    progs = programs(args)

    results = {p.key: [] for p in progs}
    load_before = os.getloadavg()[0]
    with Session(args.keep) as session:
        log = open(os.path.join(session.scratch, "programs.log"), "ab")
        if not args.no_warmup:
            for p in progs:
                try:
                    measure_once(session, p, args, log, full=False)
                except (RuntimeError, OSError, subprocess.CalledProcessError) as why:
                    print(f"peers: warm-up of {p.title}: {why}", file=sys.stderr)
        for r in range(args.rounds):
            shift = r % len(progs)
            for p in progs[shift:] + progs[:shift]:
                shots = None
                if args.shots and r == 0:
                    os.makedirs(args.shots, exist_ok=True)
                    shots = os.path.join(os.path.abspath(args.shots), p.key)
                try:
                    result = measure_once(session, p, args, log, shots=shots)
                except (RuntimeError, OSError, subprocess.CalledProcessError) as why:
                    print(f"peers: round {r + 1}, {p.title}: {why}", file=sys.stderr)
                    result = None
                results[p.key].append(result)
                if result:
                    print(f"peers: round {r + 1}, {p.title}: " + ", ".join(
                        f"{k} {v:.3f}" for k, v in result.items()), file=sys.stderr)
        # Paired ratios need the rounds in one order; each list holds one entry per round.
        log.close()
        if args.keep:
            print(f"peers: scratch folder kept: {session.scratch}", file=sys.stderr)
    if args.csv:
        write_csv(args.csv, progs, results)
    print(table(progs, results, args))
    print(f"\n{args.rounds} rounds, order rotated; medians, (paired ratio to bare SDL2); "
          f"load average {load_before:.1f} before, {os.getloadavg()[0]:.1f} after, "
          f"{os.cpu_count()} cores.")


def write_csv(path, progs, results):
    keys = [k for k, *_ in MEASURES]
    with open(path, "w") as f:
        f.write("program,round," + ",".join(keys) + "\n")
        for p in progs:
            for r, run in enumerate(results[p.key]):
                values = ["" if not run or k not in run else f"{run[k]:.4f}" for k in keys]
                f.write(f"{p.key},{r + 1}," + ",".join(values) + "\n")


if __name__ == "__main__":
    main()
