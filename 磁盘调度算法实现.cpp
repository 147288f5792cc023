/*
 * 磁盘调度算法实现 shows a numbered menu and reads selections from standard
 * input until the user chooses 0 or the input ends.  Selections 1 to 4 run
 * FIFO, SSTF, SCAN or C-SCAN on a fixed queue of track requests, with the
 * head on track START when every run begins, and print the order in which
 * the requests are served, the total head movement in tracks and the
 * average movement per request.  Any other number, and any word that is
 * not a number, gets a fixed reply and a fresh menu.  The texts are
 * Simplified Chinese, in the encoding the compiler writes the literals in,
 * UTF-8 or GBK.
 *
 * The problem is fixed when the program is built, by the macros below:
 * the queue, the start track and the number of tracks, the request SSTF
 * serves first and the way it breaks a tie, the way the sweeps go first,
 * whether they turn at the last request or at the disk's edge (or run to
 * both ends), where C-SCAN's jump lands and whether it counts, and whether
 * each report adds the textbooks' table of steps and figure of the head's
 * movement.
 *
 * The file reads from the top: the macros, the problem and the results of
 * the last run, what every run shares and the report's own two lines, then
 * the four policies in the order of the menu, each with the helpers it
 * uses.  Below them, after a comment that says so, lies the machinery
 * around them: the table of steps and the figure of the head's movement
 * that a report adds when the build shows its steps, the checks of the
 * build, the output, the Windows console, the reading of selections, the
 * menu and main.
 */

/*
 * The macros that set the problem.  Each may be defined when the program
 * is compiled (g++ -DDISK_START=53 ...); the value here is the default.
 */

/* The queue of track requests, in the order in which they arrive. */
#ifndef DISK_REQUESTS
#define DISK_REQUESTS 55, 58, 39, 18, 90, 160, 150, 38, 184
#endif
/* The track under the head when every run begins. */
#ifndef DISK_START
#define DISK_START 100
#endif
/* The tracks on the disk, numbered from 0. */
#ifndef DISK_TRACKS
#define DISK_TRACKS 200
#endif
/*
 * The request SSTF serves first: arrived (the first to arrive) or nearest.
 * Most textbooks serve the nearest first; this program's own default is
 * the first to arrive.
 */
#ifndef DISK_SSTF_FIRST
#define DISK_SSTF_FIRST arrived
#endif
/*
 * The request SSTF takes of two at the same distance: lower (the lower
 * track) or onward (the one the head is moving towards).
 */
#ifndef DISK_SSTF_TIE
#define DISK_SSTF_TIE lower
#endif
/* The way SCAN and C-SCAN sweep first: up or down. */
#ifndef DISK_DIRECTION
#define DISK_DIRECTION up
#endif
/*
 * Where SCAN and C-SCAN turn: request (at the last request), edge (at the
 * edge of the disk, when requests remain behind the head) or ends (always
 * at the edge ahead; SCAN then goes back to the other edge, and C-SCAN
 * returns to it).  Most textbooks' SCAN goes on to the edge, where this
 * program's default turns at the last request, as LOOK and C-LOOK do.
 */
#ifndef DISK_TURN
#define DISK_TURN request
#endif
/*
 * Where C-SCAN's jump lands: request (on the farthest request) or edge (on
 * the other edge); by default where the sweeps turn, ends as edge.
 */
#ifndef DISK_JUMP
#define DISK_JUMP DISK_TURN
#endif
/* Whether C-SCAN's jump counts in the total: counted or uncounted. */
#ifndef DISK_RETURN
#define DISK_RETURN counted
#endif
/*
 * Whether each report adds the table of steps and the figure of the
 * head's movement, and the program says its problem before the first
 * menu: off or on.
 */
#ifndef DISK_STEPS
#define DISK_STEPS off
#endif

/*
 * Each choice is one of the words of its enum, pasted onto the enum's
 * prefix; any other word makes an undeclared name, which the compiler
 * refuses.
 */
#define PASTE(a, b) PASTE_(a, b)
#define PASTE_(a, b) a##b
enum { sstf_first_arrived, sstf_first_nearest };
enum { sstf_tie_lower, sstf_tie_onward };
enum { direction_up, direction_down };
enum { turn_request, turn_edge, turn_ends };
/* DISK_JUMP follows DISK_TURN by default, and so takes ends, as edge. */
enum { jump_request, jump_edge, jump_ends };
enum { return_counted, return_uncounted };
enum { steps_off, steps_on };
static const bool NEAREST_FIRST =
    PASTE(sstf_first_, DISK_SSTF_FIRST) == sstf_first_nearest;
static const bool ONWARD_TIE = PASTE(sstf_tie_, DISK_SSTF_TIE) == sstf_tie_onward;
static const bool DOWN = PASTE(direction_, DISK_DIRECTION) == direction_down;
static const bool TURN_EDGE = PASTE(turn_, DISK_TURN) != turn_request;
static const bool TURN_ENDS = PASTE(turn_, DISK_TURN) == turn_ends;
static const bool JUMP_EDGE = PASTE(jump_, DISK_JUMP) != jump_request;
static const bool UNCOUNTED_RETURN =
    PASTE(return_, DISK_RETURN) == return_uncounted;
static const bool STEPS = PASTE(steps_, DISK_STEPS) == steps_on;

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

/*
 * From C++11 on the requests are a constant table, which the compiler
 * checks, and a function that never returns is marked so; before that,
 * the program checks the requests when it starts.
 */
#if __cplusplus >= 201103L || defined(_MSVC_LANG)
#define MODERN 1
#define TABLE constexpr
#define NORETURN [[noreturn]]
#else
#define MODERN 0
#define TABLE const
#define NORETURN
#endif

/*
 * The problem: NUM requests, raids in the order in which they arrive, on a
 * disk of ALL tracks, numbered 0 to ALL - 1, with the head on track START
 * when every run begins.  A build holds at most MAX_NUM requests and a
 * disk of at most MAX_ALL tracks.
 */
static const int START = DISK_START;
static const int ALL = DISK_TRACKS;
static const int MAX_NUM = 1000;
static const int MAX_ALL = 10000;
static TABLE int raids[] = {DISK_REQUESTS};
static const int NUM = static_cast<int>(sizeof raids / sizeof raids[0]);

/*
 * The route of the last run: the requests in the order served, with the
 * edges of the disk that the head visits on the way, visits entries in
 * all.  edge_visit[k] says that finish[k] is such a visit to an edge, not
 * a request.  The move into finish[jump] is C-SCAN's jump, and with no
 * jump jump is -1.  sum is the total of the moves that count, length the
 * move added last.
 */
static int finish[NUM + 2];
static bool edge_visit[NUM + 2];
static int visits;
static int jump;
static int sum;
/*
 * length and ava are part of the documented result state of a run, as
 * sum is: every run sets them, although nothing reads them after it (the
 * report prints the exact average, not ava).  They stay.
 */
static int length;
static float ava;

/*
 * The words for the choices of the build, and the label of each line of
 * the problem as the program states it before the first menu (DISK_STEPS
 * on); the Windows zip's README.txt is written with the same words, read
 * from these lines.  The edges' phrases follow the edge's track.
 */
static const char PHRASE_UP[] = "磁道号增大的方向";
static const char PHRASE_DOWN[] = "磁道号减小的方向";
static const char PHRASE_ARRIVED[] = "最先到达的请求";
static const char PHRASE_NEAREST[] = "离起始磁道最近的请求";
static const char PHRASE_LOWER[] = "访问磁道号小的请求";
static const char PHRASE_ONWARD[] = "沿磁头移动的方向访问";
static const char PHRASE_TURN_REQUEST[] = "最后一个请求（LOOK、C-LOOK）";
static const char PHRASE_TURN_EDGE[] = " 号磁道（磁盘边缘）";
static const char PHRASE_TURN_ENDS[] = " 号磁道（磁盘边缘，总是移到磁盘两端）";
static const char PHRASE_JUMP_REQUEST[] = "另一侧最远的请求";
static const char PHRASE_JUMP_EDGE[] = " 号磁道（磁盘另一端）";
static const char PHRASE_COUNTED[] = "计入寻道总长度";
static const char PHRASE_UNCOUNTED[] = "不计入寻道总长度";
static const char PHRASE_LABEL_TRACKS[] = "磁盘：";
static const char PHRASE_LABEL_REQUESTS[] = "请求队列（按到达顺序）：";
static const char PHRASE_LABEL_START[] = "磁头起始磁道：";
static const char PHRASE_LABEL_DIRECTION[] = "磁头移动方向：";
static const char PHRASE_LABEL_SSTF_FIRST[] = "SSTF 首先访问：";
static const char PHRASE_LABEL_SSTF_TIE[] = "SSTF 距离相等时：";
static const char PHRASE_LABEL_TURN[] = "SCAN 折返、C-SCAN 返回处：";
static const char PHRASE_LABEL_JUMP[] = "C-SCAN 跳到：";
static const char PHRASE_LABEL_RETURN[] = "C-SCAN 的返回：";

static void start_run(void);
static int distance(int from, int to);
static bool counted(int k);
static void add_seeks(void);
static void report(const char *label, const char *look);
static void FIFO(void);
static void sort_requests(int work[NUM]);
static int first_at_start(const int work[NUM]);
static bool goes_up(int a, int b, bool up);
static bool way(bool up, int from, int to);
static int sstf_first(const int work[NUM]);
static void SSTF(void);
static int sweep_order(int work[NUM]);
static const char *direction_text(void);
static int edge_ahead(void);
static int edge_behind(void);
static int put_edge(int pos, int track);
static int visit_edge(int pos, int track);
static void SCAN(void);
static void C_SCAN(void);
static void put_steps(const char *look);
static int figure_column(int track);
static int figure_label(char *line, int column, int track, bool left);
static void put_figure_line(char *line, int end);
static void put_figure(void);
static void check_requests(void);
NORETURN static void fail(const char *what, const char *why);
NORETURN static void fail_errno(const char *what, int error);
static void put(const char *text, std::size_t n);
static void put_text(const char *text);
static void flush_output(void);
static char *number_text(char *p, int n);
static char *average_text(char *p, int total, int count);
static void put_padded(const char *text, std::size_t n, std::size_t width);
static void put_number(int n, std::size_t width);
static void put_problem(void);
#ifdef _WIN32
NORETURN static void fail_windows(const char *what, DWORD error);
#endif
static bool console_write(const char *text, std::size_t n);
static void console_read(void);
static bool is_space(int c);
static bool is_digit(int c);
static int peek_input(void);
static bool read_selection(int *selection);
static void meun(void);
NORETURN static void out_of_memory(void);
static void start_input(void);

/*
 * The four policies follow, in the order of the menu, after what every run
 * shares: its start, the moves it counts and the report it prints.
 */

/* Every run starts with nothing counted and a route of the requests alone. */
static void
start_run(void)
{
	sum = 0;
	visits = NUM;
	jump = -1;
	std::fill(edge_visit, edge_visit + NUM + 2, false);
}

static int
distance(int from, int to)
{
	return from < to ? to - from : from - to;
}

/* Whether move k of the route, the move into finish[k], counts in the total. */
static bool
counted(int k)
{
	return !UNCOUNTED_RETURN || k != jump;
}

/*
 * Adds up the moves of the route, from START to each track in turn.  Every
 * policy but FIFO, which keeps its total as it goes, ends with this.
 */
static void
add_seeks(void)
{
	int k;

	for (k = 0; k < visits; k++) {
		length = distance(k > 0 ? finish[k - 1] : START, finish[k]);
		if (counted(k))
			sum = sum + length;
	}
}

/*
 * Prints the route in finish and the totals line of the policy named
 * label.  FIFO and SSTF follow every number with a blank and give look
 * NULL; the sweeps, SCAN and C-SCAN, write commas alone, and look is the
 * textbooks' name of what they did, for the table of steps ("" for none).
 */
static void
report(const char *label, const char *look)
{
	bool sweep = look != NULL;
	/*
	 * At most NUM + 2 tracks, none above MAX_ALL - 1, 9999: each takes
	 * four digits at most, a comma before it and a blank after it; then
	 * the line break.
	 */
	char line[(NUM + 2) * 6 + 1], figure[16];
	char *p = line;
	int i;

	for (i = 0; i < visits; i++) {
		if (i > 0)
			*p++ = ',';
		p = number_text(p, finish[i]);
		if (!sweep)
			*p++ = ' ';
	}
	*p++ = '\n';
	put_text("最终寻道序列为：");
	put(line, static_cast<std::size_t>(p - line));
	ava = static_cast<float>(sum) / static_cast<float>(NUM);
	put_text(label);
	put_text(" 寻道总长度为");
	put(figure, static_cast<std::size_t>(number_text(figure, sum) - figure));
	put_text(",平均寻道距离为");
	p = average_text(figure, sum, NUM);
	*p++ = '\n';
	put(figure, static_cast<std::size_t>(p - figure));
	if (STEPS)
		put_steps(look);
}

/* FIFO serves the requests in the order in which they arrived. */
static void
FIFO(void)
{
	int i;

	start_run();
	length = distance(START, raids[0]);
	sum = sum + length;
	for (i = 0; i < NUM - 1; i++) {
		length = distance(raids[i], raids[i + 1]);
		sum = sum + length;
		finish[i] = raids[i];
	}
	finish[NUM - 1] = raids[NUM - 1];
	report("FIFO", NULL);
}

/*
 * Fills work with the requests in ascending order, by an exchange sort:
 * SSTF, SCAN and C-SCAN start from this copy.
 */
static void
sort_requests(int work[NUM])
{
	int i, j, temp;

	for (i = 0; i < NUM; i++)
		work[i] = raids[i];
	for (i = 0; i < NUM; i++) {
		for (j = i + 1; j < NUM; j++) {
			if (work[j] < work[i]) {
				temp = work[i];
				work[i] = work[j];
				work[j] = temp;
			}
		}
	}
}

/*
 * Returns the position in work, sorted ascending, of the first request at
 * or above START, or NUM when every request lies below it.
 */
static int
first_at_start(const int work[NUM])
{
	int i;

	for (i = 0; i < NUM; i++)
		if (work[i] >= START)
			return i;
	return NUM;
}

/*
 * Whether SSTF takes the request a tracks above the head rather than the
 * one b tracks below it.  A tie goes down, or by choice of the build
 * (DISK_SSTF_TIE onward) the way the head is moving, up when up is true.
 */
static bool
goes_up(int a, int b, bool up)
{
	return a < b || (a == b && ONWARD_TIE && up);
}

/* The way the head moves after a move from one track to another. */
static bool
way(bool up, int from, int to)
{
	return from == to ? up : to > from;
}

/*
 * Returns the request that SSTF serves first: the first-arrived one, or
 * with NEAREST_FIRST the one nearest to START in work, sorted ascending,
 * a tie broken as the head would break it before its first move.
 */
static int
sstf_first(const int work[NUM])
{
	int i;

	if (!NEAREST_FIRST)
		return raids[0];
	i = first_at_start(work);
	if (i == NUM || (i > 0 &&
	    !goes_up(work[i] - START, START - work[i - 1], !DOWN)))
		return work[i - 1];
	return work[i];
}

/*
 * The first-arrived request is served first (or the nearest, by choice of
 * the build); from there the head takes the nearer of the closest unserved
 * requests below and above it.  A tie goes to the lower track, or by choice
 * of the build the way the head last moved.
 */
static void
SSTF(void)
{
	int work[NUM];
	int i, index, head, tail, num, a, b;
	bool up;

	start_run();
	sort_requests(work);
	finish[0] = sstf_first(work);
	if (finish[0] == work[0]) {
		for (i = 0; i < NUM; i++)
			finish[i] = work[i];
	} else if (finish[0] == work[NUM - 1]) {
		for (i = NUM - 2; i >= 0; i--)
			finish[NUM - 1 - i] = work[i];
	} else {
		for (i = 0; work[i] != finish[0]; i++)
			;
		index = i;
		head = i + 1;
		tail = i - 1;
		num = 1;
		up = way(!DOWN, START, finish[0]);
		while (tail >= 0 && head <= NUM - 1) {
			a = work[head] - work[index];
			b = work[index] - work[tail];
			if (goes_up(a, b, up)) {
				finish[num] = work[head];
				index = head;
				head = head + 1;
			} else {
				finish[num] = work[tail];
				index = tail;
				tail = tail - 1;
			}
			up = way(up, finish[num - 1], finish[num]);
			num = num + 1;
		}
		if (tail == -1) {
			for (i = head; i < NUM; i++)
				finish[num++] = work[i];
		} else {
			for (i = tail; i >= 0; i--)
				finish[num++] = work[i];
		}
	}
	add_seeks();
	report("SSTF", NULL);
}

/*
 * Puts work, sorted ascending, in the order of the first sweep: as it is
 * for a head moving up, reversed for one moving down.  Returns the
 * position of the first request at or beyond START in that order, or NUM
 * when there is none; the requests before it lie behind the head.
 */
static int
sweep_order(int work[NUM])
{
	int i;

	if (!DOWN)
		return first_at_start(work);
	std::reverse(work, work + NUM);
	for (i = 0; i < NUM; i++)
		if (work[i] <= START)
			return i;
	return NUM;
}

/* The way the first sweep goes, in words. */
static const char *
direction_text(void)
{
	return DOWN ? PHRASE_DOWN : PHRASE_UP;
}

/*
 * The edge of the disk that the first sweep goes towards, and the other;
 * on a disk of one track they are the same.
 */
static int
edge_ahead(void)
{
	if (DOWN)
		return 0;
	return ALL - 1;
}

static int
edge_behind(void)
{
	return ALL - 1 - edge_ahead();
}

/*
 * Puts the edge track on the route at pos as a visit to the edge, and
 * returns the next free position.
 */
static int
put_edge(int pos, int track)
{
	finish[pos] = track;
	edge_visit[pos] = true;
	return pos + 1;
}

/* The same, unless the head is on the edge already. */
static int
visit_edge(int pos, int track)
{
	if ((pos > 0 ? finish[pos - 1] : START) != track)
		pos = put_edge(pos, track);
	return pos;
}

/*
 * The head sweeps from START the way the build chose, serving every
 * request at or beyond START, then turns and serves the rest on the way
 * back.  It turns at the last request, or by choice of the build at the
 * edge of the disk, but only when requests remain behind it; or, by
 * another choice, it always runs from the edge ahead back to the other
 * edge, serving on the way.
 */
static void
SCAN(void)
{
	int work[NUM];
	int i, index, pos;

	start_run();
	sort_requests(work);
	index = sweep_order(work);
	pos = 0;
	for (i = index; i < NUM; i++)
		finish[pos++] = work[i];
	if (TURN_ENDS || (TURN_EDGE && index > 0))
		pos = visit_edge(pos, edge_ahead());
	for (i = index - 1; i >= 0; i--)
		finish[pos++] = work[i];
	if (TURN_ENDS)
		pos = visit_edge(pos, edge_behind());
	visits = pos;
	add_seeks();
	report("SCAN", TURN_EDGE ? "" : "LOOK，");
}

/*
 * The head serves requests only on its first sweep's way: from START to
 * the last request (or the edge of the disk), then it jumps to the
 * farthest request behind it (or the other edge) and serves the rest the
 * same way.  Where the sweeps run to both ends of the disk, it goes on to
 * the edge ahead and returns to the other edge even with nothing behind
 * it.  The jump counts as one ordinary seek, or by choice of the build
 * not at all.
 */
static void
C_SCAN(void)
{
	int work[NUM];
	int i, index, pos;

	start_run();
	sort_requests(work);
	index = sweep_order(work);
	pos = 0;
	for (i = index; i < NUM; i++)
		finish[pos++] = work[i];
	if (TURN_ENDS || index > 0) {
		if (TURN_EDGE)
			pos = visit_edge(pos, edge_ahead());
		jump = pos;
		if (JUMP_EDGE && (index == 0 || work[0] != edge_behind()))
			pos = visit_edge(pos, edge_behind());
		for (i = 0; i < index; i++)
			finish[pos++] = work[i];
	}
	visits = pos;
	add_seeks();
	report("C_SCAN", TURN_EDGE || JUMP_EDGE ? "" : "C-LOOK，");
}

/*
 * The policies end here.  What follows is the machinery around them: the
 * table of steps and the figure of the head's movement that follow each
 * report when the build shows its steps, the checks that refuse a build
 * of a problem the program cannot hold, the output buffer and the writing
 * of numbers, the statement of the problem before the first menu, the
 * Windows console, the reading of selections, the menu and main.
 */

/*
 * The table of the textbooks: each move of the route, the track reached
 * and the tracks moved, then the total and the average, lined up in the
 * columns of a console, where a Chinese character takes two; then the
 * figure of the head's movement.  The sweeps say which way they start,
 * after the name look (LOOK or C-LOOK) when they have one.
 */
static void
put_steps(const char *look)
{
	char figure[16];
	int k, from = START;

	put_text("（");
	if (look != NULL)
		put_text(look);
	put_text("从 ");
	put_number(START, 0);
	put_text(" 号磁道开始");
	if (look != NULL) {
		put_text("，向");
		put_text(direction_text());
	}
	put_text("）\n被访问的下一个磁道号  移动距离（磁道数）\n");
	for (k = 0; k < visits; k++) {
		put_number(finish[k], 20);
		put_number(distance(from, finish[k]), 20);
		if (edge_visit[k])
			put_text("（磁盘边缘）");
		if (k == jump)
			put_text(counted(k) ? "（返回，计入）" : "（返回，不计入）");
		put_text("\n");
		from = finish[k];
	}
	put_text("          寻道总长度");
	put_number(sum, 20);
	put_text("\n        平均寻道长度");
	put_padded(figure, static_cast<std::size_t>(average_text(figure, sum,
	    NUM) - figure), 20);
	put_text("\n");
	put_figure();
}

/*
 * The figure of the head's movement, as the textbooks draw it: the tracks
 * across, 0 to ALL - 1 on a rule of at most FIGURE_COLUMNS columns, and
 * down the page the start (*), then one line for each move, from the
 * column the head leaves (+) to the mark where it stops: o a request, | an
 * edge of the disk.  Each mark has its track beside it, on the side away
 * from the move.  C-SCAN's jump is drawn in dots, every other move in
 * dashes, so that SCAN's turn is a line of dashes going back.  Below the
 * first line all is ASCII, aligned on a console in any encoding.
 */
static const int FIGURE_COLUMNS = ALL < 61 ? ALL : 61;
static const int FIGURE_SPAN = ALL > 1 ? ALL - 1 : 1;
/* Room left of the rule for a track of four digits and a blank. */
static const int FIGURE_MARGIN = 5;

/* The column of the figure where track lies, rounded to the nearest. */
static int
figure_column(int track)
{
	return FIGURE_MARGIN + (2 * track * (FIGURE_COLUMNS - 1) +
	    FIGURE_SPAN) / (2 * FIGURE_SPAN);
}

/*
 * Writes track beside the mark at column of line, a blank between, after
 * the mark or before it when left is true.  Returns the end of what it
 * wrote.
 */
static int
figure_label(char *line, int column, int track, bool left)
{
	char text[12];
	int n = static_cast<int>(number_text(text, track) - text);
	int at = left ? column - 1 - n : column + 2;

	std::copy(text, text + n, line + at);
	return at + n;
}

/* Puts the first end characters of line as a line, and blanks line. */
static void
put_figure_line(char *line, int end)
{
	line[end] = '\n';
	put(line, static_cast<std::size_t>(end) + 1);
	std::fill(line, line + end + 1, ' ');
}

static void
put_figure(void)
{
	/* Four digits, a blank, FIGURE_COLUMNS, a blank, four digits, \n. */
	char line[FIGURE_MARGIN + 61 + 6 + 1];
	int k, from, to, end;

	std::fill(line, line + sizeof line, ' ');
	put_text("磁头移动轨迹（* 起始磁道，o 请求，| 磁盘边缘，... 返回）\n");
	from = figure_column(0);
	to = figure_column(ALL - 1);
	std::fill(line + from, line + to, '-');
	line[from] = '|';
	line[to] = '|';
	(void)figure_label(line, from, 0, true);
	put_figure_line(line, figure_label(line, to, ALL - 1, false));
	to = figure_column(START);
	line[to] = '*';
	put_figure_line(line, figure_label(line, to, START, false));
	for (k = 0; k < visits; k++) {
		from = to;
		to = figure_column(finish[k]);
		std::fill(line + std::min(from, to), line + std::max(from, to),
		    k == jump ? '.' : '-');
		line[from] = '+';
		line[to] = edge_visit[k] ? '|' : 'o';
		end = figure_label(line, to, finish[k], to < from);
		put_figure_line(line, std::max(end, from + 1));
	}
}

/*
 * Compile-time checks, with static_assert where the language has it and,
 * before that, an array of negative size whose name says what is wrong.
 */
#if MODERN
#define CHECK(cond, name, why) static_assert(cond, why)
#else
#define CHECK(cond, name, why) typedef char name[(cond) ? 1 : -1]
#endif
#if MODERN
/* 算 is E7 AE 97 in UTF-8 and CB E3 in GBK. */
CHECK((sizeof("算") == 4 && static_cast<unsigned char>("算"[0]) == 0xE7 &&
    static_cast<unsigned char>("算"[1]) == 0xAE &&
    static_cast<unsigned char>("算"[2]) == 0x97) ||
    (sizeof("算") == 3 && static_cast<unsigned char>("算"[0]) == 0xCB &&
    static_cast<unsigned char>("算"[1]) == 0xE3), texts_not_utf8_or_gbk,
    "the texts must be compiled as UTF-8 or GBK (MSVC: /utf-8)");
#else
/* UTF-8 takes three bytes a Chinese character, GBK two. */
CHECK(sizeof("算") == 4 || sizeof("算") == 3, texts_not_utf8_or_gbk,
    "the texts must be compiled as UTF-8 or GBK (MSVC: /utf-8)");
#endif
CHECK(ALL >= 1 && ALL <= MAX_ALL, disk_of_1_to_MAX_ALL_tracks,
    "the disk has 1 to MAX_ALL tracks");
CHECK(START >= 0 && START < ALL, start_track_off_the_disk,
    "the start track must lie on the disk");
CHECK(NUM >= 1, queue_of_requests_empty, "the queue must hold at least one request");
CHECK(NUM <= MAX_NUM, more_than_MAX_NUM_requests,
    "the queue holds at most MAX_NUM requests");
/* The report's line has room for four digits a track. */
CHECK(MAX_ALL - 1 <= 9999, tracks_of_more_than_4_digits,
    "a track takes at most four digits in the report");
/*
 * A route has at most MAX_NUM + 2 moves, each of at most MAX_ALL - 1
 * tracks, and average_text works out 200 * total + count, count at most
 * MAX_NUM.
 */
CHECK((MAX_NUM + 2) * (MAX_ALL - 1) <= (INT_MAX - MAX_NUM) / 200,
    totals_too_large_for_int, "every total and average is worked out in int");
#if MODERN
/*
 * The position of the first request off the disk among raids[from] to
 * raids[to - 1], or -1; in halves, so that no compiler runs out of depth.
 */
static constexpr int
first_of(int a, int b)
{
	return a >= 0 ? a : b;
}

static constexpr int
first_off_disk(int from, int to)
{
	return to - from <= 0 ? -1 : to - from == 1 ?
	    (raids[from] < 0 || raids[from] >= ALL ? from : -1) :
	    first_of(first_off_disk(from, (from + to) / 2),
	    first_off_disk((from + to) / 2, to));
}

/* The message names the track: request_off_the_disk<250>. */
template <int track> struct request_off_the_disk;
template <int track, bool on_disk> struct request_check {
	enum { value = 1 };
};
template <int track> struct request_check<track, false> {
	enum { value = sizeof(request_off_the_disk<track>) };
};
static constexpr int OFF_DISK = first_off_disk(0, NUM);
enum { requests_checked = request_check<
    OFF_DISK < 0 ? 0 : raids[OFF_DISK < 0 ? 0 : OFF_DISK], OFF_DISK < 0>::value };
CHECK(OFF_DISK < 0, requests_off_the_disk, "every request must lie on the disk");
#endif

/*
 * Stops the program when a request lies off the disk.  From C++11 on the
 * compiler has refused such a build already.
 */
static void
check_requests(void)
{
	static const char track[] = "track ";
	static const char off[] = " is not on the disk (tracks 0 to ";
	char why[sizeof track + sizeof off + 24];
	char *p;
	int i;

	for (i = 0; i < NUM; i++) {
		if (raids[i] >= 0 && raids[i] < ALL)
			continue;
		p = std::copy(track, track + sizeof track - 1, why);
		p = number_text(p, raids[i]);
		p = std::copy(off, off + sizeof off - 1, p);
		p = number_text(p, ALL - 1);
		*p++ = ')';
		*p = '\0';
		fail("DISK_REQUESTS", why);
	}
}

/* Says what failed and why, and ends the program with status 1. */
NORETURN static void
fail(const char *what, const char *why)
{
	(void)std::fprintf(stderr, "disk-scheduling: %s: %s\n", what, why);
	std::exit(1);
}

/* The same, with the system's message for the error number error. */
NORETURN static void
fail_errno(const char *what, int error)
{
	if (error == 0)
		fail(what, "unknown error");
	(void)std::fputs("disk-scheduling: ", stderr);
	(void)std::fflush(stderr);
	errno = error;
	std::perror(what);
	std::exit(1);
}

/* Output waiting to be written; a text is never split between writes. */
static char out[1 << 16];
static std::size_t out_len;

/* Queues n bytes of text for standard output. */
static void
put(const char *text, std::size_t n)
{
	if (n > sizeof out - out_len)
		flush_output();
	std::copy(text, text + n, out + out_len);
	out_len += n;
}

static void
put_text(const char *text)
{
	put(text, std::strlen(text));
}

/* Writes out all the output that is waiting. */
static void
flush_output(void)
{
	if (out_len == 0)
		return;
	errno = 0;
	if (!console_write(out, out_len) &&
	    (std::fwrite(out, 1, out_len, stdout) != out_len ||
	    std::fflush(stdout) != 0))
		fail_errno("write error", errno);
	out_len = 0;
}

/* Writes n in decimal at p and returns the end. */
static char *
number_text(char *p, int n)
{
	char digits[10];
	unsigned int u = static_cast<unsigned int>(n);
	int k = 0;

	if (n < 0) {
		*p++ = '-';
		u = 0U - u;
	}
	do {
		digits[k++] = static_cast<char>('0' + u % 10U);
		u /= 10U;
	} while (u > 0U);
	while (k > 0)
		*p++ = digits[--k];
	return p;
}

/*
 * Writes at p the average of total over count requests as "%.2f" would
 * write the exact quotient, rounded half up, and returns its end.  The
 * figure is worked out in whole hundredths, so that no binary fraction can
 * round it the wrong way.
 */
static char *
average_text(char *p, int total, int count)
{
	int hundredths = (200 * total + count) / (2 * count);

	p = number_text(p, hundredths / 100);
	*p++ = '.';
	*p++ = static_cast<char>('0' + hundredths / 10 % 10);
	*p++ = static_cast<char>('0' + hundredths % 10);
	return p;
}

static void
put_padded(const char *text, std::size_t n, std::size_t width)
{
	static const char blanks[] = "                    ";

	if (n < width)
		put(blanks, width - n);
	put(text, n);
}

/* Writes n, right-aligned in width columns. */
static void
put_number(int n, std::size_t width)
{
	char text[12];

	put_padded(text, static_cast<std::size_t>(number_text(text, n) - text),
	    width);
}

/* Says once, before the first menu, which problem the program solves. */
static void
put_problem(void)
{
	int i;

	put_text("本程序按以下条件构建：\n");
	put_text(PHRASE_LABEL_TRACKS);
	put_number(ALL, 0);
	put_text(" 个磁道（0～");
	put_number(ALL - 1, 0);
	put_text(" 号）\n");
	put_text(PHRASE_LABEL_REQUESTS);
	for (i = 0; i < NUM; i++) {
		if (i > 0)
			put_text(",");
		put_number(raids[i], 0);
	}
	put_text("\n");
	put_text(PHRASE_LABEL_START);
	put_number(START, 0);
	put_text("\n");
	put_text(PHRASE_LABEL_DIRECTION);
	put_text(direction_text());
	put_text("\n");
	put_text(PHRASE_LABEL_SSTF_FIRST);
	put_text(NEAREST_FIRST ? PHRASE_NEAREST : PHRASE_ARRIVED);
	put_text("\n");
	put_text(PHRASE_LABEL_SSTF_TIE);
	put_text(ONWARD_TIE ? PHRASE_ONWARD : PHRASE_LOWER);
	put_text("\n");
	put_text(PHRASE_LABEL_TURN);
	if (TURN_EDGE) {
		put_number(edge_ahead(), 0);
		put_text(TURN_ENDS ? PHRASE_TURN_ENDS : PHRASE_TURN_EDGE);
	} else
		put_text(PHRASE_TURN_REQUEST);
	put_text("\n");
	put_text(PHRASE_LABEL_JUMP);
	if (JUMP_EDGE) {
		put_number(edge_behind(), 0);
		put_text(PHRASE_JUMP_EDGE);
	} else
		put_text(PHRASE_JUMP_REQUEST);
	put_text("\n");
	put_text(PHRASE_LABEL_RETURN);
	put_text(UNCOUNTED_RETURN ? PHRASE_UNCOUNTED : PHRASE_COUNTED);
	put_text("\n\n");
}

#ifdef _WIN32
static const UINT TEXT_CODE_PAGE = sizeof("算") == 4 ? CP_UTF8 : 936;

/* Fails with the system's message for the Windows error number error. */
NORETURN static void
fail_windows(const char *what, DWORD error)
{
	static char why[256];
	static const char prefix[] = "Windows error 0x";
	char *p;
	int shift;

	if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM |
	    FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, why, sizeof why,
	    NULL) == 0) {
		p = std::copy(prefix, prefix + sizeof prefix - 1, why);
		for (shift = 28; shift >= 0; shift -= 4)
			*p++ = "0123456789ABCDEF"[error >> shift & 0xFU];
		*p = '\0';
	}
	why[std::strcspn(why, "\r\n")] = '\0';
	fail(what, why);
}

/*
 * A console is written and read in UTF-16, so that it shows and hands over
 * the characters themselves, whatever its code page.  Writes text with
 * WriteConsoleW and returns true when standard output is a console.
 */
static bool
console_write(const char *text, std::size_t n)
{
	static wchar_t wide[sizeof out];
	static int console = -1;
	HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
	DWORD mode, done;
	const wchar_t *p = wide;
	int left;

	if (console < 0)
		console = GetConsoleMode(handle, &mode) ? 1 : 0;
	if (console == 0)
		return false;
	left = MultiByteToWideChar(TEXT_CODE_PAGE, 0, text,
	    static_cast<int>(n), wide, static_cast<int>(sizeof out));
	if (left == 0 && n > 0)
		fail("write error", "the text cannot be shown on the console");
	while (left > 0) {
		if (!WriteConsoleW(handle, p, static_cast<DWORD>(left), &done,
		    NULL) || done == 0)
			fail_windows("write error", GetLastError());
		p += done;
		left -= static_cast<int>(done);
	}
	return true;
}

/*
 * Standard input on a console, read with ReadConsoleW and passed on as
 * UTF-8, in which no character outside ASCII is a digit or a blank.  A
 * Ctrl+Z ends the input, as the C runtime's text mode takes it.
 */
class console_reader : public std::streambuf {
	HANDLE handle;
	wchar_t wide[1024];
	char bytes[sizeof wide / sizeof wide[0] * 3];
	bool ended;

public:
	explicit console_reader(HANDLE h) : handle(h), ended(false) {}

protected:
	/* Writes what is waiting, then fails with the error that came first. */
	NORETURN static void
	read_failed(void)
	{
		DWORD error = GetLastError();

		flush_output();
		fail_windows("read error", error);
	}

	int_type
	underflow()
	{
		DWORD got, i;
		int n;

		if (ended)
			return traits_type::eof();
		if (!ReadConsoleW(handle, wide, sizeof wide / sizeof wide[0],
		    &got, NULL))
			read_failed();
		for (i = 0; i < got && wide[i] != 0x1A; i++)
			;
		ended = i < got || got == 0;
		if (i == 0)
			return traits_type::eof();
		n = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(i),
		    bytes, static_cast<int>(sizeof bytes), NULL, NULL);
		if (n == 0)
			read_failed();
		setg(bytes, bytes, bytes + n);
		return traits_type::to_int_type(bytes[0]);
	}
};

static void
console_read(void)
{
	HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
	DWORD mode;

	if (GetConsoleMode(handle, &mode)) {
		static console_reader reader(handle);

		(void)std::cin.rdbuf(&reader);
	}
}
#else
static bool
console_write(const char *text, std::size_t n)
{
	(void)text;
	(void)n;
	return false;
}

static void
console_read(void)
{
}
#endif

static bool
is_space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

static bool
is_digit(int c)
{
	return c >= '0' && c <= '9';
}

/*
 * Returns the next byte of standard input without taking it, or EOF at the
 * end of input.  A read error ends the program, after what is waiting has
 * been written.  Output is written only when the read would have to wait
 * for more input, so the prompt is on the screen before the user is asked
 * to type, and a session piped in from a file costs no write per prompt.
 */
static int
peek_input(void)
{
	int c, error;

	if (std::cin.rdbuf()->in_avail() <= 0)
		flush_output();
	errno = 0;
	c = std::cin.peek();
	if (c == EOF && std::cin.bad()) {
		error = errno;
		flush_output();
		fail_errno("read error", error);
	}
	return c;
}

/*
 * Reads one decimal integer, with an optional sign, after any white space.
 * A number outside the range of int, or a word that does not start with a
 * number, yields -1, an invalid selection; such a word is discarded up to
 * the next white space.  Returns false at the end of input.
 */
static bool
read_selection(int *selection)
{
	bool negative = false, digits = false, too_large = false;
	int c, value = 0;

	while (is_space(c = peek_input()))
		(void)std::cin.ignore();
	if (c == EOF)
		return false;
	if (c == '+' || c == '-') {
		negative = c == '-';
		(void)std::cin.ignore();
		c = peek_input();
	}
	for (; is_digit(c); c = peek_input()) {
		digits = true;
		if (value > (INT_MAX - (c - '0')) / 10)
			too_large = true;
		else
			value = value * 10 + (c - '0');
		(void)std::cin.ignore();
	}
	if (!digits) {
		for (; c != EOF && !is_space(c); c = peek_input())
			(void)std::cin.ignore();
		*selection = -1;
	} else if (too_large)
		*selection = -1;
	else
		*selection = negative ? -value : value;
	return true;
}

static void
meun(void)
{
	put_text("——————————————————————————\n"
	    "————————磁盘调度算法————————————\n"
	    "——————————————————————————\n"
	    "[1] FIFO   算法\n"
	    "[2] SSTF   算法\n"
	    "[3] SCAN   算法\n"
	    "[4] C_SCAN 算法\n"
	    "[0] 退出程序\n");
}

/*
 * Stops the program when the library finds no room for what it allocates,
 * before it would throw.  Only the streams' buffers are allocated, when
 * standard input gets its own; the library has taken the old ones apart
 * by then, so every standard stream is left without one, and the flush at
 * exit touches none of them.
 */
NORETURN static void
out_of_memory(void)
{
	(void)std::cin.rdbuf(NULL);
	(void)std::cout.rdbuf(NULL);
	(void)std::cerr.rdbuf(NULL);
	(void)std::clog.rdbuf(NULL);
	(void)std::wcin.rdbuf(NULL);
	(void)std::wcout.rdbuf(NULL);
	(void)std::wcerr.rdbuf(NULL);
	(void)std::wclog.rdbuf(NULL);
	fail("out of memory", "no room for the buffer of standard input");
}

/*
 * Gives standard input a buffer of its own, apart from C's, so that the
 * program can tell when a read would wait.
 */
static void
start_input(void)
{
	(void)std::set_new_handler(out_of_memory);
	std::ios::sync_with_stdio(false);
	std::cin.tie(NULL);
}

int
main()
{
	int selection;

	start_input();
	/* The program's own buffer makes each flush one write. */
	(void)std::setvbuf(stdout, NULL, _IONBF, 0);
	if (!MODERN)
		check_requests();
	console_read();
	if (STEPS)
		put_problem();
	for (;;) {
		meun();
		put_text("请输入您的操作：");
		if (!read_selection(&selection)) {
			put_text("\n");
			break;
		}
		if (static_cast<unsigned>(selection) > 4) {
			put_text("操作有误，请重新输入：\n");
			continue;
		}
		if (selection == 0)
			break;
		switch (selection) {
		case 1:
			FIFO();
			break;
		case 2:
			SSTF();
			break;
		case 3:
			SCAN();
			break;
		case 4:
			C_SCAN();
			break;
		}
		put_text("\n");
	}
	flush_output();
	return 0;
}
