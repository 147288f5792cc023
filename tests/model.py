#!/usr/bin/env python3
"""A separate model of the four policies and of every build option, used to
work out the expected reports of a new test problem by a second way than the
program's own.  It is written from the rules of the policies and options as
the README states them, and the test model/problems checks that it gives
every problem's reports in tests/problems/ (where python3 is found).

    python3 tests/model.py [NAME=value ...]

The options are the build's (DISK_REQUESTS=98,183,37 DISK_START=53 ...);
one left out takes its default, and DISK_JUMP left out or empty follows
DISK_TURN.  It prints, in UTF-8 with LF line ends, what the program writes
for the session 1, 2, 3, 4, 0 without the menus and the prompts: with
DISK_STEPS=on the banner and its empty line first, then the report of FIFO,
SSTF, SCAN and C-SCAN, each with its table of steps when DISK_STEPS=on, and
each followed by one empty line.

The table of steps marks a visit to an edge of the disk that serves no
request with （磁盘边缘）, and the banner names a turn at the last request
（LOOK、C-LOOK）.
"""

import sys

DEFAULTS = {
    "DISK_REQUESTS": "55,58,39,18,90,160,150,38,184",
    "DISK_START": "100",
    "DISK_TRACKS": "200",
    "DISK_SSTF_FIRST": "arrived",
    "DISK_SSTF_TIE": "lower",
    "DISK_DIRECTION": "up",
    "DISK_TURN": "request",
    "DISK_JUMP": "",
    "DISK_RETURN": "counted",
    "DISK_STEPS": "off",
}
CHOICES = {
    "DISK_SSTF_FIRST": ("arrived", "nearest"),
    "DISK_SSTF_TIE": ("lower", "onward"),
    "DISK_DIRECTION": ("up", "down"),
    "DISK_TURN": ("request", "edge"),
    "DISK_JUMP": ("request", "edge"),
    "DISK_RETURN": ("counted", "uncounted"),
    "DISK_STEPS": ("off", "on"),
}


class Stop:
    """One place the head moves to: a track, whether a request is served
    there, and whether the move to it is C-SCAN's jump."""

    def __init__(self, track, request=True, jump=False):
        self.track = track
        self.request = request
        self.jump = jump


def options(words):
    got = dict(DEFAULTS)
    for word in words:
        name, sep, value = word.partition("=")
        if not sep or name not in DEFAULTS:
            sys.exit("model.py: not an option NAME=value: " + word)
        got[name] = value
    if got["DISK_JUMP"] in ("", "-"):
        got["DISK_JUMP"] = got["DISK_TURN"]
    for name, values in CHOICES.items():
        if got[name] not in values:
            sys.exit("model.py: %s is %s or %s" % (name, values[0], values[1]))
    requests = [int(w) for w in got["DISK_REQUESTS"].split(",")]
    start = int(got["DISK_START"])
    tracks = int(got["DISK_TRACKS"])
    if not requests or not 1 <= tracks <= 10000:
        sys.exit("model.py: a queue of 1 or more and 1 to 10000 tracks")
    for track in requests + [start]:
        if not 0 <= track < tracks:
            sys.exit("model.py: track %d is not on the disk" % track)
    return got, requests, start, tracks


def fifo(o, requests, start, tracks):
    return [Stop(t) for t in requests]


def sstf(o, requests, start, tracks):
    """Nearest unserved request next; of two at the same distance the lower
    track, or with onward the one in the way of the head's last move that
    moved (before any, DISK_DIRECTION).  The first is the first to arrive,
    or with nearest the one nearest to the start, chosen the same way."""
    left = list(requests)
    head = start
    way = o["DISK_DIRECTION"]
    route = []

    def nearest():
        best = min(abs(t - head) for t in left)
        ties = sorted(set(t for t in left if abs(t - head) == best))
        if len(ties) == 1 or o["DISK_SSTF_TIE"] == "lower":
            return ties[0]
        return ties[-1] if way == "up" else ties[0]

    if o["DISK_SSTF_FIRST"] == "arrived":
        chosen = left[0]
    else:
        chosen = nearest()
    while True:
        left.remove(chosen)
        route.append(Stop(chosen))
        if chosen > head:
            way = "up"
        elif chosen < head:
            way = "down"
        head = chosen
        if not left:
            return route
        chosen = nearest()


def sweeps(o, requests, start, tracks, circular):
    """SCAN and C-SCAN: the requests in the way first (a request on the
    start track is in the way), in the order the head meets them; then,
    when requests remain behind, the turn: at the last request in the way,
    or with DISK_TURN=edge on the edge ahead.  SCAN then serves the rest
    the other way; C-SCAN jumps, to the farthest request on the other side
    or with DISK_JUMP=edge to the other edge, and serves the rest in the
    first way.  An edge is listed as a stop unless the head is already
    there or a request lies there."""
    up = o["DISK_DIRECTION"] == "up"
    last = tracks - 1
    if up:
        ahead = sorted(t for t in requests if t >= start)
        behind = sorted(t for t in requests if t < start)
        edge_ahead, edge_behind = last, 0
    else:
        ahead = sorted((t for t in requests if t <= start), reverse=True)
        behind = sorted((t for t in requests if t > start), reverse=True)
        edge_ahead, edge_behind = 0, last
    route = [Stop(t) for t in ahead]
    if not behind:
        return route
    head = ahead[-1] if ahead else start
    if o["DISK_TURN"] == "edge" and head != edge_ahead:
        route.append(Stop(edge_ahead, request=False))
        head = edge_ahead
    if not circular:
        # behind is in the order of the first way; the turn serves it back.
        return route + [Stop(t) for t in reversed(behind)]
    if o["DISK_JUMP"] == "edge" and behind[0] != edge_behind:
        route.append(Stop(edge_behind, request=False, jump=True))
        return route + [Stop(t) for t in behind]
    route.append(Stop(behind[0], jump=True))
    return route + [Stop(t) for t in behind[1:]]


def scan(o, requests, start, tracks):
    return sweeps(o, requests, start, tracks, False)


def c_scan(o, requests, start, tracks):
    return sweeps(o, requests, start, tracks, True)


def average(total, count):
    """The total over the requests, to two decimals, rounded half up from
    the exact quotient."""
    hundredths = (200 * total + count) // (2 * count)
    return "%d.%02d" % (hundredths // 100, hundredths % 100)


def width(text):
    """Columns a text takes on a console: two for a Chinese character."""
    return sum(2 if ord(c) > 0x7F else 1 for c in text)


def cell(text):
    return " " * (20 - width(text)) + text


def report(o, label, spaced, swept, route, requests, start):
    uncounted = o["DISK_RETURN"] == "uncounted"
    head = start
    total = 0
    rows = []
    for stop in route:
        distance = abs(stop.track - head)
        head = stop.track
        marks = ""
        if not stop.request:
            marks += "（磁盘边缘）"
        if stop.jump and uncounted:
            marks += "（返回，不计入）"
        else:
            total += distance
        rows.append(cell(str(stop.track)) + cell(str(distance)) + marks)
    tracks = [str(s.track) for s in route]
    if spaced:
        line = " ,".join(tracks) + " "
    else:
        line = ",".join(tracks)
    mean = average(total, len(requests))
    out = ["最终寻道序列为：" + line,
           "%s 寻道总长度为%d,平均寻道距离为%s" % (label, total, mean)]
    if o["DISK_STEPS"] == "on":
        if swept:
            way = "增大" if o["DISK_DIRECTION"] == "up" else "减小"
            out.append("（从 %d 号磁道开始，向磁道号%s的方向）" % (start, way))
        else:
            out.append("（从 %d 号磁道开始）" % start)
        out.append("被访问的下一个磁道号  移动距离（磁道数）")
        out += rows
        out.append(cell("寻道总长度") + cell(str(total)))
        out.append(cell("平均寻道长度") + cell(mean))
    return out + [""]


def banner(o, requests, start, tracks):
    last = tracks - 1
    up = o["DISK_DIRECTION"] == "up"
    ahead, behind = (last, 0) if up else (0, last)
    turn = {"request": "最后一个请求（LOOK、C-LOOK）",
            "edge": "%d 号磁道（磁盘边缘）" % ahead}
    jump = {"request": "另一侧最远的请求",
            "edge": "%d 号磁道（磁盘另一端）" % behind}
    return [
        "本程序按以下条件构建：",
        "磁盘：%d 个磁道（0～%d 号）" % (tracks, last),
        "请求队列（按到达顺序）：" + ",".join(str(t) for t in requests),
        "磁头起始磁道：%d" % start,
        "磁头移动方向：" + ("磁道号增大的方向" if up else "磁道号减小的方向"),
        "SSTF 首先访问：" + {"arrived": "最先到达的请求",
                           "nearest": "离起始磁道最近的请求"}[o["DISK_SSTF_FIRST"]],
        "SSTF 距离相等时：" + {"lower": "访问磁道号小的请求",
                            "onward": "沿磁头移动的方向访问"}[o["DISK_SSTF_TIE"]],
        "SCAN 折返、C-SCAN 返回处：" + turn[o["DISK_TURN"]],
        "C-SCAN 跳到：" + jump[o["DISK_JUMP"]],
        "C-SCAN 的返回：" + {"counted": "计入寻道总长度",
                          "uncounted": "不计入寻道总长度"}[o["DISK_RETURN"]],
        "",
    ]


def main(argv):
    o, requests, start, tracks = options(argv)
    lines = []
    if o["DISK_STEPS"] == "on":
        lines += banner(o, requests, start, tracks)
    for label, policy, spaced, swept in (("FIFO", fifo, True, False),
                                         ("SSTF", sstf, True, False),
                                         ("SCAN", scan, False, True),
                                         ("C_SCAN", c_scan, False, True)):
        route = policy(o, requests, start, tracks)
        lines += report(o, label, spaced, swept, route, requests, start)
    sys.stdout.buffer.write("".join(l + "\n" for l in lines).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1:])
