#!/usr/bin/env python3
"""Random problems, each built from the source alone with one compiler line
(compiler -DDISK_...=...) and run on a long random session, compared byte
for byte with what the separate model, tests/model.py, says the program
must write.  The sessions run the policies in random order, each of them
several times and one after another (C-SCAN then SCAN, SCAN then SCAN),
so that a run that depends on what an earlier run left is caught.  An
option whose value changes nothing is left out of the compiler line half
of the time, so that the source's own default decides it.

    python3 tests/faults/random-model.py [--seed N] [--cases K] [--jobs J]
        [--problem 'DISK_...=... ...']... [--gbk 'options']
        [--facts file] work -- compiler [flags...]

The same seed gives the same problems and sessions.  --problem runs the
problems it gives instead, each on a random session of the seed.  On a
difference it prints the seed, the compiler line that builds the problem
and the session, with the first line that differs, and ends with status 1.
With --gbk, the compiler's options that write the texts in GBK (and any
other, such as a language mode), every second case is built with them and
its output read as GBK.  The program's limits, the most requests and
tracks, are read from a build's facts (--facts, by default those of
build/default: its source-facts.txt, which the configure step writes).
"""

import argparse
import concurrent.futures
import os
import random
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_NAME = "磁盘调度算法实现.cpp"
SOURCE = os.path.join(os.path.dirname(HERE), SOURCE_NAME)
sys.path.insert(0, HERE)
import model  # noqa: E402  the words of each option are the model's

REPORT_START = "最终寻道序列为："


def limits(facts):
    """The program's limits, MAX_NUM and MAX_ALL, from a build's facts."""
    found = {}
    try:
        with open(facts, encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "limit" and len(fields) == 3:
                    found[fields[1]] = int(fields[2])
    except OSError as e:
        sys.exit("random-model: %s: %s (configure a build first, or name its "
                 "source-facts.txt with --facts)" % (facts, e.strerror))
    for name in ("MAX_NUM", "MAX_ALL"):
        if name not in found:
            sys.exit("random-model: %s holds no record limit<TAB>%s" % (facts, name))
    return found["MAX_NUM"], found["MAX_ALL"]


def option_plan(rng, cases):
    """The choices of each case: every combination of the choices of the
    options in turn, in a random order, so that each comes up within a few
    dozen cases."""
    names = list(model.CHOICES)
    combos = [[]]
    for name in names:
        combos = [c + [v] for c in combos for v in model.CHOICES[name]]
    rng.shuffle(combos)
    # Of the options of the sweeps, with and without the table of steps,
    # every combination; of the others, as they fall.
    sweeps = ("DISK_DIRECTION", "DISK_TURN", "DISK_JUMP", "DISK_RETURN", "DISK_STEPS")
    seen, plan = set(), []
    for combo in combos:
        key = tuple(v for n, v in zip(names, combo) if n in sweeps)
        if key not in seen:
            seen.add(key)
            plan.append(dict(zip(names, combo)))
    rest = [dict(zip(names, c)) for c in combos]
    while len(plan) < cases:
        plan.append(rng.choice(rest))
    return plan[:cases]


def same_problem(words, others):
    """Whether two lists of options give the same problem, by the model."""
    try:
        return model.options(words) == model.options(others)
    except SystemExit:
        return False


def random_problem(rng, choices, most_requests, most_tracks):
    """The options of a random problem with the given choices, as words."""
    size = rng.choice(("tiny", "small", "builtin", "large", "largest"))
    tracks = {"tiny": rng.randint(1, 12), "small": rng.randint(2, 60),
              "builtin": 200, "large": rng.randint(200, most_tracks),
              "largest": most_tracks}[size]
    count = rng.choice((1, 2, 3, rng.randint(1, 12), rng.randint(1, 40)))
    count = min(count, most_requests)
    low, high = 0, tracks - 1
    shape = rng.random()
    if shape < 0.3:
        # Requests close together, so that repeats are common, perhaps
        # near an edge.
        centre = rng.choice((0, high, rng.randint(0, high)))
        low = max(0, centre - 6)
        high = min(tracks - 1, centre + 6)
    requests = [rng.randint(low, high) for _ in range(count)]
    if shape > 0.6:
        # Requests on a grid, so that two requests often lie at the same
        # distance from the head.
        step = rng.randint(1, max(1, (tracks - 1) // 8))
        requests = [t - t % step for t in requests]
    # As often as not, the start leaves none, one or two requests behind
    # the head's first way.
    start = rng.choice((0, tracks - 1, rng.randint(0, tracks - 1), rng.randint(low, high)))
    behind = rng.choice((0, 1, 1, 2, None, None))
    ordered = sorted(requests)
    if choices["DISK_DIRECTION"] == "down":
        ordered = [tracks - 1 - t for t in ordered]
    if behind is not None and behind < count and (
            behind == 0 or ordered[behind - 1] < ordered[behind]):
        # On the up way (the other mirrored) the behind lowest requests lie
        # below the start, the rest at or above it.
        first = ordered[behind - 1] + 1 if behind else 0
        start = rng.randint(first, ordered[behind])
        if choices["DISK_DIRECTION"] == "down":
            start = tracks - 1 - start
    if rng.random() < 0.4:
        # The first to arrive behind the head, where SSTF's first move goes
        # against the sweeps' way, and two requests at the same distance
        # from it, nearer than any other, so that SSTF meets a tie there.
        up = choices["DISK_DIRECTION"] == "up"
        behind_head = [i for i, t in enumerate(requests) if (t < start if up else t > start)]
        if behind_head:
            i = rng.choice(behind_head)
            requests[0], requests[i] = requests[i], requests[0]
        first = requests[0]
        gap = min([abs(t - first) for t in requests if t != first] + [rng.randint(1, 9)])
        requests += [t for t in (first - gap, first + gap) if 0 <= t < tracks]
    words = ["DISK_REQUESTS=" + ",".join(str(t) for t in requests)]
    words += ["DISK_START=%d" % start, "DISK_TRACKS=%d" % tracks]
    words += ["%s=%s" % (name, value) for name, value in choices.items()]
    # A word that changes nothing, since the default (DISK_JUMP's follows
    # DISK_TURN) is the same, is left out half of the time, so that the
    # source's own default decides it.
    for word in rng.sample(words[1:], len(words) - 1):
        fewer = [w for w in words if w != word]
        if rng.random() < 0.5 and same_problem(fewer, words):
            words = fewer
    return words


def random_session(rng):
    """Selections of 1 to 4, each policy at least twice, in random order;
    then 0."""
    picks = [1, 2, 3, 4] * 2 + [rng.randint(1, 4) for _ in range(rng.randint(4, 40))]
    rng.shuffle(picks)
    # A run straight after another of the same policy, and C-SCAN straight
    # before SCAN, wherever the shuffle left neither.
    picks += [4, 3, 3, rng.randint(1, 4)]
    return picks + [0]


def model_reports(words):
    """The model's banner and each policy's report, with its empty line."""
    run = subprocess.run([sys.executable, os.path.join(HERE, "model.py")] + words,
                         stdout=subprocess.PIPE, check=False)
    if run.returncode != 0:
        raise RuntimeError("the model fails on %s" % " ".join(words))
    lines = run.stdout.decode("utf-8").split("\n")
    starts = [i for i, line in enumerate(lines) if line.startswith(REPORT_START)]
    if len(starts) != 4 or lines[-1] != "":
        raise RuntimeError("the model's output is not a banner and four reports")
    text = ["".join(line + "\n" for line in lines[a:b]) for a, b in
            zip([0] + starts, starts + [len(lines) - 1])]
    return text[0], text[1:]


def expected_session(words, session, menu, encoding):
    banner, reports = model_reports(words)
    out = banner
    for pick in session:
        out += menu
        if pick:
            out += reports[pick - 1]
    return out.encode(encoding)


def compiler_line(compiler, words, name):
    return compiler + ["-D" + w for w in words] + [SOURCE_NAME, "-o", name]


def ready_line(compiler, words):
    return " ".join(shlex.quote(w) for w in compiler_line(compiler, words, "disk-scheduling"))


def first_difference(expected, actual, encoding):
    e = expected.decode(encoding, "replace").split("\n")
    a = actual.decode(encoding, "replace").split("\n")
    for i in range(max(len(e), len(a))):
        want = e[i] if i < len(e) else "(the end)"
        got = a[i] if i < len(a) else "(the end)"
        if want != got:
            return "line %d: expected %r\n  got %r" % (i + 1, want, got)
    return "the same lines, other bytes"


def run_case(number, words, session, compiler, encoding, work, menu):
    """Builds and runs one case, whose program writes its texts in
    encoding; returns None, or what went wrong."""
    folder = os.path.join(work, "case-%d" % number)
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(folder, SOURCE_NAME)
    with open(SOURCE, "rb") as f, open(source, "wb") as g:
        g.write(f.read())
    build = subprocess.run(compiler_line(compiler, words, "disk-scheduling"),
                           cwd=folder, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, check=False)
    if build.returncode != 0:
        return "the build fails:\n" + build.stdout.decode("utf-8", "replace")
    expected = expected_session(words, session, menu, encoding)
    typed = "".join("%d\n" % p for p in session).encode("ascii")
    try:
        run = subprocess.run([os.path.join(folder, "disk-scheduling")], input=typed,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             timeout=120, check=False)
    except subprocess.TimeoutExpired:
        return "the program did not end in 120 seconds"
    if run.returncode != 0 or run.stderr:
        return "the program ends with status %d, writing on standard error:\n%s" % (
            run.returncode, run.stderr.decode("utf-8", "replace"))
    if run.stdout != expected:
        return "its output differs from the model's, " + first_difference(expected, run.stdout, encoding)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--cases", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--problem", action="append", default=[])
    parser.add_argument("--gbk", default=None,
                        help="the compiler's options for texts in GBK: every "
                        "second case is built with them and read in GBK")
    parser.add_argument("--facts", default=os.path.join(
        os.path.dirname(HERE), "build", "default", "source-facts.txt"))
    parser.add_argument("work")
    parser.add_argument("compiler", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    compiler = args.compiler[1:] if args.compiler[:1] == ["--"] else args.compiler
    if not compiler:
        parser.error("no compiler after --")
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(10 ** 9)
    print("random-model: seed %d" % seed)
    rng = random.Random(seed)
    with open(os.path.join(HERE, "sessions", "menu.txt"), encoding="utf-8") as f:
        menu = f.read()
    most_requests, most_tracks = limits(args.facts)
    if args.problem:
        cases = [(problem.split(), random_session(rng)) for problem in args.problem]
    else:
        cases = [(random_problem(rng, choices, most_requests, most_tracks),
                  random_session(rng)) for choices in option_plan(rng, args.cases)]
    os.makedirs(args.work, exist_ok=True)
    builds = []
    for number in range(1, len(cases) + 1):
        if args.gbk is not None and number % 2 == 0:
            builds.append((compiler + shlex.split(args.gbk), "gbk"))
        else:
            builds.append((compiler, "utf-8"))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        results = pool.map(lambda n: run_case(n, cases[n - 1][0], cases[n - 1][1],
                                              builds[n - 1][0], builds[n - 1][1],
                                              args.work, menu),
                           range(1, len(cases) + 1))
        for (number, (words, session)), wrong in zip(enumerate(cases, 1), results):
            if wrong is None:
                continue
            failed += 1
            print("random-model: seed %d, case %d: %s" % (seed, number, wrong))
            print("  built by: " + ready_line(builds[number - 1][0], words))
            print("  session:  " + " ".join(str(p) for p in session))
    if failed:
        print("random-model: %d of %d cases differ (again: --seed %d)"
              % (failed, len(cases), seed))
        return 1
    print("random-model: %d cases agree with the model" % len(cases))
    return 0


if __name__ == "__main__":
    sys.exit(main())
