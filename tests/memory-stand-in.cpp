// A stand-in for the program in the controls of the memory test: it writes
// "run", as the program writes its session, unless its address space is
// limited to 6000 KiB or less, where it goes wrong in the way its argument
// names, or stops as the program must ("stop").  With "never-runs" it
// ends with status 127, as if it could not be loaded, under any limit.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool
is(const char *way, const char *name)
{
	return std::strcmp(way, name) == 0;
}

int
main(int argc, char **argv)
{
	struct rlimit limit;
	const char *way = argc > 1 ? argv[1] : "";
	bool limited = getrlimit(RLIMIT_AS, &limit) == 0 &&
	    limit.rlim_cur != RLIM_INFINITY;

	if (limited && is(way, "never-runs"))
		return 127;
	if (!limited || limit.rlim_cur > 6000UL * 1024) {
		std::puts("run");
		return 0;
	}
	if (is(way, "abort"))
		std::abort();
	if (is(way, "two-lines")) {
		std::fputs("disk-scheduling: a\nb\n", stderr);
		return 1;
	}
	if (is(way, "output-before-stop")) {
		std::puts("partial");
		std::fputs("disk-scheduling: a\n", stderr);
		return 1;
	}
	if (is(way, "other-line")) {
		std::fputs("out of memory\n", stderr);
		return 1;
	}
	if (is(way, "other-output")) {
		std::puts("other");
		return 0;
	}
	if (is(way, "standard-error")) {
		std::puts("run");
		std::fputs("warning\n", stderr);
		return 0;
	}
	std::fputs("disk-scheduling: no memory\n", stderr);
	return 1;
}
