// Checks how the program writes an average: the exact quotient rounded
// half up to two decimals, for any number of requests.  The program is
// compiled into this test with its main renamed, so that the test calls
// the program's own average_text.

#define main disk_scheduling_main
#include "../../磁盘调度算法实现.cpp" // NOLINT(bugprone-suspicious-include)
#undef main

namespace {

struct Case {
	int total, count;
	const char *text;
};

// Worked out by hand; the ties are the cases that binary floating point
// rounds to even, or the wrong way.
const Case cases[] = {
	{0, 9, "0.00"},
	{498, 9, "55.33"},
	{254, 9, "28.22"},
	{250, 9, "27.78"},
	{322, 9, "35.78"},
	{1, 8, "0.13"},
	{3, 8, "0.38"},
	{53, 8, "6.63"},
	{21, 8, "2.63"},
	{2447, 40, "61.18"},
	{1, 3, "0.33"},
	{2, 3, "0.67"},
	{5, 1000, "0.01"},
	{4, 1000, "0.00"},
	{15, 1000, "0.02"},
	{199000, 1000, "199.00"},
	{198995, 1000, "199.00"},
	{198994, 1000, "198.99"},
	{199, 1, "199.00"},
	// Where the quotient in single or double precision, rounded half up by
	// hand, is a hundredth off: 20.005 falls just below the half as a
	// float and as a double, 33.425 as a double, and 164.36498... comes out
	// just above it as a float.
	{4001, 200, "20.01"},
	{4011, 120, "33.43"},
	{55391, 337, "164.36"},
	// Averages of thousands of tracks, on a disk of up to 10000: a float
	// holds 24 bits, so that 100 times the quotient, in the hundreds of
	// thousands, is kept only to a 16th or a 32nd, and 2621.4848...,
	// 5243.7647... and 9000.3448... come out of it as 2621.485, 5243.765
	// and 9000.345, then rounded up.  100 × 1024065 is past 2^24 and no
	// longer exact as a float, and 1024.065 is a tie that rounds up.
	{86509, 33, "2621.48"},
	{89144, 17, "5243.76"},
	{261010, 29, "9000.34"},
	{1024065, 1000, "1024.07"},
};

bool
same(const char *what, int total, int count, const char *expected,
    const char *actual)
{
	if (std::strcmp(expected, actual) == 0)
		return true;
	(void)std::printf("%s: %d / %d: expected %s, got %s\n", what, total,
	    count, expected, actual);
	return false;
}

} // namespace

int
main()
{
	char text[32], old[32];
	bool ok = true;

	for (const Case &c : cases) {
		*average_text(text, c.total, c.count) = '\0';
		ok = same("table", c.total, c.count, c.text, text) && ok;
	}

	// Nine requests, as in the built-in queue: every total they can reach
	// prints exactly as the single-precision quotient did with "%.2f".
	for (int total = 0; total <= 9 * (ALL - 1); total++) {
		float quotient = static_cast<float>(total) / 9.0F;
		(void)std::snprintf(old, sizeof old, "%.2f",
		    static_cast<double>(quotient));
		*average_text(text, total, 9) = '\0';
		ok = same("nine requests", total, 9, old, text) && ok;
	}
	if (ok)
		(void)std::printf("average: ok\n");
	return ok ? 0 : 1;
}
