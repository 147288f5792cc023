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
 */

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#ifndef DISK_REQUESTS
#define DISK_REQUESTS 55, 58, 39, 18, 90, 160, 150, 38, 184
#endif
#ifndef DISK_START
#define DISK_START 100
#endif
#ifndef DISK_SSTF_FIRST
#define DISK_SSTF_FIRST arrived
#endif
#ifndef DISK_DIRECTION
#define DISK_DIRECTION up
#endif

/*
 * DISK_SSTF_FIRST names the request SSTF serves first (arrived or nearest)
 * and DISK_DIRECTION the way SCAN and C-SCAN sweep first (up or down); any
 * other word is an undeclared name.
 */
#define PASTE(a, b) PASTE_(a, b)
#define PASTE_(a, b) a##b
enum { sstf_first_arrived, sstf_first_nearest };
enum { direction_up, direction_down };

static const int START = DISK_START;
static const int ALL = 200;
static const int MAX_NUM = 1000;
static const bool NEAREST_FIRST =
    PASTE(sstf_first_, DISK_SSTF_FIRST) == sstf_first_nearest;
static const bool DOWN = PASTE(direction_, DISK_DIRECTION) == direction_down;

static const int raids[] = {DISK_REQUESTS};
static const int NUM = static_cast<int>(sizeof raids / sizeof raids[0]);

static int finish[NUM];
static int sum;
static int length;
static float ava;	/* set by each run; the report prints the exact figure */

/* Output waiting to be written; a text is never split between writes. */
static char out[1 << 16];
static std::size_t out_len;

static void flush_output(void);

/*
 * Compile-time checks, with static_assert where the language has it and an
 * array of negative size before that.  Only C++14 can look at every request.
 */
#if __cplusplus >= 201103L || defined(_MSVC_LANG)
#define CHECK(cond, why) static_assert(cond, why)
#define NORETURN [[noreturn]]
#else
#define CHECK(cond, why) typedef char PASTE(check_, __LINE__)[(cond) ? 1 : -1]
#define NORETURN
#endif
#if __cplusplus >= 201402L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201402L)
static constexpr int checked_raids[] = {DISK_REQUESTS};

static constexpr bool
all_on_disk(void)
{
	for (int i = 0; i < NUM; i++)
		if (checked_raids[i] < 0 || checked_raids[i] >= ALL)
			return false;
	return true;
}
CHECK(all_on_disk(), "every request must lie on the disk");
#endif
/* UTF-8 takes three bytes a Chinese character, GBK two. */
CHECK(sizeof("算") == 4 || sizeof("算") == 3,
    "the texts must be compiled as UTF-8 or GBK (MSVC: /utf-8)");
CHECK(START >= 0 && START < ALL, "the start track must lie on the disk");
CHECK(NUM <= MAX_NUM, "the queue holds at most MAX_NUM requests");
CHECK(MAX_NUM * (ALL - 1) <= (INT_MAX - MAX_NUM) / 200,
    "the average of any total is worked out in int");

/* Writes the decimal digits of n, at least 0, at p and returns their end. */
static char *
number_text(char *p, int n)
{
	char digits[10];
	int k = 0;

	do {
		digits[k++] = static_cast<char>('0' + n % 10);
		n /= 10;
	} while (n > 0);
	while (k > 0)
		*p++ = digits[--k];
	return p;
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

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

static const UINT TEXT_CODE_PAGE = sizeof("算") == 4 ? CP_UTF8 : 936;

/* Fails with the system's message for the last error of Windows. */
NORETURN static void
fail_windows(const char *what)
{
	static char why[256];
	DWORD error = GetLastError();

	if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM |
	    FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, why, sizeof why,
	    NULL) == 0) {
		static const char prefix[] = "Windows error ";

		*number_text(std::copy(prefix, prefix + sizeof prefix - 1, why),
		    static_cast<int>(error)) = '\0';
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
			fail_windows("write error");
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
	int_type
	underflow()
	{
		DWORD got, i;
		int n;

		if (ended)
			return traits_type::eof();
		if (!ReadConsoleW(handle, wide, sizeof wide / sizeof wide[0],
		    &got, NULL)) {
			flush_output();
			fail_windows("read error");
		}
		for (i = 0; i < got && wide[i] != 0x1A; i++)
			;
		ended = i < got || got == 0;
		if (i == 0)
			return traits_type::eof();
		n = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(i),
		    bytes, static_cast<int>(sizeof bytes), NULL, NULL);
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
 * Prints the service order in finish and the totals line of the policy
 * named label.  The spaced style follows every number with a blank.
 */
static void
report(bool spaced, const char *label)
{
	char line[NUM * 12 + 1], figure[16];	/* room for any int */
	char *p = line;
	int i;

	for (i = 0; i < NUM; i++) {
		if (i > 0)
			*p++ = ',';
		p = number_text(p, finish[i]);
		if (spaced)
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
 * Returns the request that SSTF serves first: the first-arrived one, or
 * with NEAREST_FIRST the one nearest to START in work, sorted ascending,
 * the lower one on a tie.
 */
static int
sstf_first(const int work[NUM])
{
	int i;

	if (!NEAREST_FIRST)
		return raids[0];
	i = first_at_start(work);
	if (i == NUM || (i > 0 && START - work[i - 1] <= work[i] - START))
		return work[i - 1];
	return work[i];
}

/*
 * The first-arrived request is served first (or the nearest, by choice of
 * the build); from there the head takes the nearer of the closest unserved
 * requests below and above it, the lower one on a tie.
 */
static void
SSTF(void)
{
	int work[NUM];
	int i, index, head, tail, num, a, b;

	sum = 0;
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
 * Puts work, sorted ascending, in the order of the first sweep: as it is
 * for a head moving up, reversed for one moving down.  Returns the
 * position of the first request at or beyond START in that order, or NUM
 * when there is none.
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
	index = sweep_order(work);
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
	index = sweep_order(work);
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

int
main()
{
	int selection;

	std::ios::sync_with_stdio(false);
	std::cin.tie(NULL);
	/* The program's own buffer makes each flush one write. */
	(void)std::setvbuf(stdout, NULL, _IONBF, 0);
	console_read();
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
