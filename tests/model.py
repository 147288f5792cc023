#!/usr/bin/env python3
"""A separate model of the four policies and of every build option, which
writes the expected reports of every test problem by a second way than the
program's own.  It is written from the rules of the policies and options as
the README states them; the target update-reports writes each problem's
reports in tests/problems/ from it, and the test model/problems checks
that it gives them (where python3 is found), after it gives the figures
worked out by hand in tests/model/model-figures.txt.

    python3 tests/model.py [NAME=value ...]

The options are the build's (DISK_REQUESTS=98,183,37 DISK_START=53 ...);
one left out takes its default, and DISK_JUMP left out or empty follows
DISK_TURN.  It prints, in UTF-8 with LF line ends, what the program writes
for the session 1, 2, 3, 4, 0 without the menus and the prompts: with
DISK_STEPS=on the banner and its empty line first, then the report of FIFO,
SSTF, SCAN and C-SCAN, each with its table of steps when DISK_STEPS=on, and
each followed by one empty line.

The table of steps marks a visit to an edge of the disk that serves no
request with （磁盘边缘） and C-SCAN's return with （返回，计入） or
（返回，不计入）; its heading names SCAN that turns at the last request LOOK
and C-SCAN that also jumps to a request C-LOOK, as the banner names a turn
at the last request （LOOK、C-LOOK）.  The head-movement figure follows the
table; figure() says how it is drawn.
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
    "DISK_TURN": ("request", "edge", "ends"),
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
        got["DISK_JUMP"] = "request" if got["DISK_TURN"] == "request" else "edge"
    for name, values in CHOICES.items():
        if got[name] not in values:
            sys.exit("model.py: %s is one of %s" % (name, ", ".join(values)))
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
    there or a request lies there.  With DISK_TURN=ends the head always goes
    on to the edge ahead, whether or not requests remain behind; SCAN then
    serves the rest on its way back to the other edge, which it reaches
    too, and C-SCAN jumps (to the other edge, unless DISK_JUMP=request)
    even with nothing behind."""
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
    ends = o["DISK_TURN"] == "ends"
    route = [Stop(t) for t in ahead]
    if not behind and not ends:
        return route
    head = ahead[-1] if ahead else start
    if o["DISK_TURN"] != "request" and head != edge_ahead:
        route.append(Stop(edge_ahead, request=False))
        head = edge_ahead
    if not circular:
        # behind is in the order of the first way; the turn serves it back.
        route += [Stop(t) for t in reversed(behind)]
        head = route[-1].track if route else start
        if ends and head != edge_behind:
            route.append(Stop(edge_behind, request=False))
        return route
    if o["DISK_JUMP"] == "edge":
        if behind and behind[0] == edge_behind:
            route.append(Stop(behind[0], jump=True))
            return route + [Stop(t) for t in behind[1:]]
        if head != edge_behind:
            route.append(Stop(edge_behind, request=False, jump=True))
        return route + [Stop(t) for t in behind]
    if not behind:
        return route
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


def report(o, label, spaced, swept, route, requests, start, tracks):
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
            if stop.jump:
                marks += "（返回，计入）"
        rows.append(cell(str(stop.track)) + cell(str(distance)) + marks)
    served = [str(s.track) for s in route]
    if spaced:
        line = " ,".join(served) + " "
    else:
        line = ",".join(served)
    mean = average(total, len(requests))
    out = ["最终寻道序列为：" + line,
           "%s 寻道总长度为%d,平均寻道距离为%s" % (label, total, mean)]
    if o["DISK_STEPS"] == "on":
        if swept:
            way = "增大" if o["DISK_DIRECTION"] == "up" else "减小"
            look = ""
            if o["DISK_TURN"] == "request":
                if label == "SCAN":
                    look = "LOOK，"
                elif o["DISK_JUMP"] == "request":
                    look = "C-LOOK，"
            out.append("（%s从 %d 号磁道开始，向磁道号%s的方向）"
                       % (look, start, way))
        else:
            out.append("（从 %d 号磁道开始）" % start)
        out.append("被访问的下一个磁道号  移动距离（磁道数）")
        out += rows
        out.append(cell("寻道总长度") + cell(str(total)))
        out.append(cell("平均寻道长度") + cell(mean))
        out += figure(route, start, tracks)
    return out + [""]


def figure(route, start, tracks):
    """The head-movement figure: a title with its legend, then a rule of
    the disk, tracks 0 to tracks - 1 across, with 0 written left of it and
    the last track right of it; then the start, *, and one line for each
    stop of the route, in order down the page.  A track lies in column
    5 + round(track * (w - 1) / (tracks - 1)), halves up, where w, the
    rule's width, is the number of tracks up to 61 at most (on a disk of
    one track every track is in column 5).  A move is drawn on the line of
    the stop it reaches, from a + in the column the head leaves to the
    stop's mark, o for a request and | for an edge of the disk visited to
    serve none, in dashes, or in dots for C-SCAN's jump; a move within one
    column is the mark alone.  The track is written beside its mark, one
    blank between, on the left where the move went left and on the right
    otherwise; no line ends in a blank."""
    w = min(tracks, 61)
    span = max(tracks - 1, 1)

    def column(track):
        return 5 + (2 * track * (w - 1) + span) // (2 * span)

    def line(cells):
        return "".join(cells).rstrip(" ")

    def put(cells, at, text):
        for i, c in enumerate(text):
            while len(cells) <= at + i:
                cells.append(" ")
            cells[at + i] = c

    def marked(at, mark, track, left):
        cells = []
        text = str(track)
        put(cells, at, mark)
        put(cells, at - 1 - len(text) if left else at + 2, text)
        return cells

    out = ["磁头移动轨迹（* 起始磁道，o 请求，| 磁盘边缘，... 返回）"]
    low, high = column(0), column(tracks - 1)
    cells = marked(low, "|", 0, True)
    put(cells, low + 1, "-" * (high - low - 1))
    put(cells, high, "|")
    put(cells, high + 2, str(tracks - 1))
    out.append(line(cells))
    at = column(start)
    out.append(line(marked(at, "*", start, False)))
    for stop in route:
        to = column(stop.track)
        cells = marked(to, "o" if stop.request else "|", stop.track, to < at)
        if to != at:
            a, b = min(at, to), max(at, to)
            put(cells, a + 1, ("." if stop.jump else "-") * (b - a - 1))
            put(cells, at, "+")
        out.append(line(cells))
        at = to
    return out


def banner(o, requests, start, tracks):
    last = tracks - 1
    up = o["DISK_DIRECTION"] == "up"
    ahead, behind = (last, 0) if up else (0, last)
    turn = {"request": "最后一个请求（LOOK、C-LOOK）",
            "edge": "%d 号磁道（磁盘边缘）" % ahead,
            "ends": "%d 号磁道（磁盘边缘，总是移到磁盘两端）" % ahead}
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
        lines += report(o, label, spaced, swept, route, requests, start,
                        tracks)
    sys.stdout.buffer.write("".join(l + "\n" for l in lines).encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1:])
