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
 * line break and exits with status 0, as it does on selection 0.  When
 * standard input cannot be read or standard output cannot be written, it
 * says so in one line on standard error and exits with status 1.
 *
 * The queue and the start track are fixed when the program is built; the
 * build may set them with DISK_REQUESTS and DISK_START.  Every text is
 * written in the execution character set of the build, UTF-8 or GBK (the
 * code page of a Chinese Windows), to a pipe or a file.  A Windows console
 * is given the same characters as UTF-16, whatever its code page.
 */

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
static constexpr int MAX_NUM = 1000;

static constexpr int raids[NUM] = {DISK_REQUESTS};

static int finish[NUM];
static int sum;
static int length;
static float ava;

/* Output waiting to be written; a text is never split between writes. */
static char out[1 << 16];
static std::size_t out_len;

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

/*
 * The literals are UTF-8 (three bytes a Chinese character) or GBK (two),
 * whichever the compiler was told or chose to write.
 */
static_assert(sizeof("算") == 4 || sizeof("算") == 3,
    "the texts must be compiled as UTF-8 or GBK (MSVC: /utf-8)");
static_assert(on_disk(START), "the start track must lie on the disk");
static_assert(ALL <= 1000, "a track takes at most three digits");
static_assert(NUM >= 1 && NUM <= MAX_NUM,
    "the queue holds 1 to MAX_NUM requests");
static_assert(all_on_disk(), "every request must lie on the disk");
static_assert(200LL * MAX_NUM * (ALL - 1) + MAX_NUM <= INT_MAX,
    "the average of any total is worked out in int");

/* Says what failed and why, and ends the program with status 1. */
[[noreturn]] static void
fail(const char *what, const char *why)
{
	(void)std::fprintf(stderr, "disk-scheduling: %s: %s\n", what, why);
	std::exit(1);
}

/* The message of errno, cleared before a call that then failed. */
static const char *
errno_text(void)
{
	return errno != 0 ? std::strerror(errno) : "unknown error";
}

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

static constexpr UINT TEXT_CODE_PAGE = sizeof("算") == 4 ? CP_UTF8 : 936;

/*
 * Writes text to standard output with WriteConsoleW when that is a
 * console, converted from the literals' encoding, so that the console
 * shows the right characters whatever its code page.  Returns false when
 * standard output is not a console.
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
		    nullptr) || done == 0) {
			static char why[256];
			DWORD error = GetLastError();

			if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM |
			    FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, why,
			    sizeof why, nullptr) == 0)
				(void)std::snprintf(why, sizeof why,
				    "Windows error %lu", error);
			why[std::strcspn(why, "\r\n")] = '\0';
			fail("write error", why);
		}
		p += done;
		left -= static_cast<int>(done);
	}
	return true;
}
#else
static bool
console_write(const char *text, std::size_t n)
{
	(void)text;
	(void)n;
	return false;
}
#endif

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
		fail("write error", errno_text());
	out_len = 0;
}

/* Queues n bytes of text for standard output. */
static void
put(const char *text, std::size_t n)
{
	if (n > sizeof out - out_len)
		flush_output();
	std::memcpy(out + out_len, text, n);
	out_len += n;
}

static void
put_text(const char *text)
{
	put(text, std::strlen(text));
}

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
 * Writes to text the average of total over count requests as "%.2f"
 * would write the exact quotient, rounded half up, and returns its length.
 * The figure is worked out in whole hundredths, so that no binary fraction
 * can round it the wrong way.
 */
static int
average_text(char *text, std::size_t size, int total, int count)
{
	int hundredths = (200 * total + count) / (2 * count);

	return std::snprintf(text, size, "%d.%02d", hundredths / 100,
	    hundredths % 100);
}

/*
 * Prints the service order in finish and the totals line of the policy
 * named label.  The spaced style follows every number with a blank.
 */
static void
report(bool spaced, const char *label)
{
	char line[NUM * 5 + 1], average[16], totals[128];
	char *p = line;
	int i, n;

	for (i = 0; i < NUM; i++) {
		if (i > 0)
			*p++ = ',';
		p = std::to_chars(p, line + sizeof line, finish[i]).ptr;
		if (spaced)
			*p++ = ' ';
	}
	*p++ = '\n';
	put_text("最终寻道序列为：");
	put(line, static_cast<std::size_t>(p - line));
	ava = static_cast<float>(sum) / static_cast<float>(NUM);
	(void)average_text(average, sizeof average, sum, NUM);
	n = std::snprintf(totals, sizeof totals,
	    "%s 寻道总长度为%d,平均寻道距离为%s\n", label, sum, average);
	put(totals, static_cast<std::size_t>(n));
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
	put_text("——————————————————————————\n"
	    "————————磁盘调度算法————————————\n"
	    "——————————————————————————\n"
	    "[1] FIFO   算法\n"
	    "[2] SSTF   算法\n"
	    "[3] SCAN   算法\n"
	    "[4] C_SCAN 算法\n"
	    "[0] 退出程序\n");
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
 * end of input.  A read error ends the program.  Output is written only
 * when the read would have to wait for more input, so the prompt is on the
 * screen before the user is asked to type, and a session piped in from a
 * file costs no write per prompt.
 */
static int
peek_input(void)
{
	int c;

	if (std::cin.rdbuf()->in_avail() <= 0)
		flush_output();
	errno = 0;
	c = std::cin.peek();
	if (c == EOF && std::cin.bad())
		fail("read error", errno_text());
	return c;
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

/* Writes what is left and ends the program with status 0. */
[[noreturn]] static void
finish_session(void)
{
	flush_output();
	std::exit(0);
}

int
main()
{
	int selection;

	std::ios::sync_with_stdio(false);
	std::cin.tie(nullptr);
	for (;;) {
		meun();
		put_text("请输入您的操作：");
		if (!read_selection(&selection)) {
			put_text("\n");
			finish_session();
		}
		if (static_cast<unsigned>(selection) > 4) {
			put_text("操作有误，请重新输入：\n");
			continue;
		}
		switch (selection) {
		case 0:
			finish_session();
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
}
