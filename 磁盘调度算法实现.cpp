/*
 * 磁盘调度算法实现: a console demonstration of four disk-arm scheduling
 * policies on one fixed queue of track requests.
 *
 * The program shows a numbered menu and reads selections from standard
 * input until the user chooses 0.  Selections 1 to 4 run FIFO, SSTF, SCAN
 * or C-SCAN on the built-in queue, with the head on track START when every
 * run begins, and print the order in which the requests are served, the
 * total head movement in tracks and the average movement per request.
 * Any other number, and any word that is not a number, is answered with a
 * fixed reply and a fresh menu.  At the end of input the program prints a
 * line break and exits with status 0, as it does on selection 0.
 *
 * The queue and the start track are fixed when the program is built; the
 * build may set them with DISK_REQUESTS and DISK_START.  Every text is
 * written in the execution character set of the build (GBK for a Chinese
 * Windows console, UTF-8 elsewhere).
 */

#include <cstdio>
#include <cstdlib>
#include <climits>
#include <initializer_list>
#include <iostream>

#ifndef DISK_REQUESTS
#define DISK_REQUESTS 55, 58, 39, 18, 90, 160, 150, 38, 184
#endif
#ifndef DISK_START
#define DISK_START 100
#endif

static constexpr int START = DISK_START;
static constexpr int NUM =
    static_cast<int>(std::initializer_list<int>{DISK_REQUESTS}.size());
static constexpr int ALL = 200;

static constexpr int raids[NUM] = {DISK_REQUESTS};

static int finish[NUM];
static int sum;
static int length;
static float ava;

static constexpr bool
on_disk(int track)
{
	return track >= 0 && track < ALL;
}

/* A loop, since std::all_of is not constexpr before C++20. */
static constexpr bool
all_on_disk(void)
{
	for (int track : raids) // NOLINT(readability-use-anyofallof)
		// cppcheck-suppress useStlAlgorithm
		if (!on_disk(track))
			return false;
	return true;
}

static_assert(on_disk(START), "the start track must lie on the disk");
static_assert(ALL <= 1000, "a track takes at most three digits");
static_assert(NUM >= 1 && NUM <= 1000, "the queue holds 1 to 1000 requests");
static_assert(all_on_disk(), "every request must lie on the disk");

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

static int
distance(int from, int to)
{
	return from < to ? to - from : from - to;
}

static void
add_seeks(void)
{
	int i;

	for (i = 0; i < NUM - 1; i++) {
		length = distance(finish[i], finish[i + 1]);
		sum = sum + length;
	}
	sum = sum + distance(START, finish[0]);
}

/*
 * Writes track, a number from 0 to ALL - 1, at line[n] as "%d" would, and
 * returns the position after it.
 */
static int
put_track(char *line, int n, int track)
{
	char digits[4];
	int k = 0;

	do {
		digits[k++] = static_cast<char>('0' + track % 10);
		track /= 10;
	} while (track > 0);
	while (k > 0)
		line[n++] = digits[--k];
	return n;
}

/*
 * Prints the service order in finish and the totals line of the policy
 * named label.  The spaced style follows every number with a blank.  The
 * order, the longest part of a report, is built in one buffer and written
 * at once.
 */
static void
report(bool spaced, const char *label)
{
	char line[NUM * 5 + 1];
	int i, n = 0;

	for (i = 0; i < NUM; i++) {
		if (i > 0)
			line[n++] = ',';
		n = put_track(line, n, finish[i]);
		if (spaced)
			line[n++] = ' ';
	}
	line[n++] = '\n';
	std::fputs("最终寻道序列为：", stdout);
	std::fwrite(line, 1, static_cast<std::size_t>(n), stdout);
	ava = static_cast<float>(sum) / static_cast<float>(NUM);
	std::printf("%s 寻道总长度为%d,平均寻道距离为%.2f\n", label, sum,
	    static_cast<double>(ava));
}

static void
FIFO(void)
{
	int i;

	sum = 0;
	length = distance(START, raids[0]);
	sum = sum + length;
	for (i = 0; i < NUM - 1; i++) {
		length = distance(raids[i], raids[i + 1]);
		sum = sum + length;
		finish[i] = raids[i];
	}
	finish[NUM - 1] = raids[NUM - 1];
	report(true, "FIFO");
}

/*
 * The first-arrived request is served first; from there the head takes
 * the nearer of the closest unserved requests below and above it, the
 * lower one on a tie.
 */
static void
SSTF(void)
{
	int work[NUM];
	int i, index, head, tail, num, a, b;

	sum = 0;
	finish[0] = raids[0];
	sort_requests(work);
	if (finish[0] == work[0]) {
		for (i = 0; i < NUM; i++)
			finish[i] = work[i];
	} else if (finish[0] == work[NUM - 1]) {
		for (i = NUM - 2; i >= 0; i--)
			finish[NUM - 1 - i] = work[i];
	} else {
		for (i = 0; work[i] != raids[0]; i++)
			;
		index = i;
		head = i + 1;
		tail = i - 1;
		num = 1;
		while (tail >= 0 && head <= NUM - 1) {
			a = work[head] - work[index];
			b = work[index] - work[tail];
			if (a < b) {
				finish[num] = work[head];
				index = head;
				head = head + 1;
			} else {
				finish[num] = work[tail];
				index = tail;
				tail = tail - 1;
			}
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
	report(true, "SSTF");
}

/*
 * Returns the position in work of the lowest request at or above START,
 * or NUM when every request lies below it.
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
 * The head sweeps up from START, then turns at the highest request and
 * serves the rest on the way down.  With nothing at or above START it
 * turns at once.
 */
static void
SCAN(void)
{
	int work[NUM];
	int i, index, pos;

	sum = 0;
	sort_requests(work);
	index = first_at_start(work);
	pos = 0;
	for (i = index; i < NUM; i++)
		finish[pos++] = work[i];
	for (i = index - 1; i >= 0; i--)
		finish[pos++] = work[i];
	add_seeks();
	report(false, "SCAN");
}

/*
 * The head serves requests only on the way up: from START to the highest
 * request, then from the lowest request up to the last one below START.
 * The jump back counts as one ordinary seek.
 */
static void
C_SCAN(void)
{
	int work[NUM];
	int i, index;

	sum = 0;
	sort_requests(work);
	index = first_at_start(work);
	for (i = index; i < NUM; i++)
		finish[i - index] = work[i];
	for (i = index - 1; i >= 0; i--)
		finish[NUM - index + i] = work[i];
	add_seeks();
	report(false, "C_SCAN");
}

static void
meun(void)
{
	std::fputs("——————————————————————————\n"
	    "————————磁盘调度算法————————————\n"
	    "——————————————————————————\n"
	    "[1] FIFO   算法\n"
	    "[2] SSTF   算法\n"
	    "[3] SCAN   算法\n"
	    "[4] C_SCAN 算法\n"
	    "[0] 退出程序\n", stdout);
}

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
 * end of input or on a read error.  Output is flushed only when the read
 * would have to wait for more input, so the prompt is on the screen before
 * the user is asked to type, and a session piped in from a file costs no
 * write per prompt.
 */
static int
peek_input(void)
{
	if (std::cin.rdbuf()->in_avail() <= 0)
		std::fflush(stdout);
	return std::cin.peek();
}

static void
skip_input(void)
{
	std::cin.ignore();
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
	long long value = 0;
	bool negative = false, digits = false;
	int c;

	while (is_space(c = peek_input()))
		skip_input();
	if (c == EOF)
		return false;
	if (c == '+' || c == '-') {
		negative = c == '-';
		skip_input();
		c = peek_input();
	}
	for (; is_digit(c); c = peek_input()) {
		digits = true;
		if (value <= INT_MAX)
			value = value * 10 + (c - '0');
		skip_input();
	}
	if (!digits) {
		for (; c != EOF && !is_space(c); c = peek_input())
			skip_input();
		*selection = -1;
	} else if (value > INT_MAX)
		*selection = -1;
	else
		*selection = static_cast<int>(negative ? -value : value);
	return true;
}

int
main()
{
	int selection;

	std::ios::sync_with_stdio(false);
	std::cin.tie(nullptr);
	std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
	for (;;) {
		meun();
		std::fputs("请输入您的操作：", stdout);
		if (!read_selection(&selection)) {
			std::putchar('\n');
			std::exit(0);
		}
		if (static_cast<unsigned>(selection) > 4) {
			std::fputs("操作有误，请重新输入：\n", stdout);
			continue;
		}
		switch (selection) {
		case 0:
			std::exit(0);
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
		std::putchar('\n');
	}
}
