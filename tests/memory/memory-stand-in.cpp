// A stand-in for the program in the controls of the memory test: it writes
// "run", as the program writes its session, unless its address space is
// limited to 6000 KiB or less, where it goes wrong in the way its argument
// names, or stops as the program must ("stop").  With "never-runs" it
// ends with status 127, as if it could not be loaded, under any limit.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct way {
	const char *name;
	const char *out;
	const char *err;
	int status;
};

static const struct way ways[] = {
	{ "two-lines", "", "disk-scheduling: a\nb\n", 1 },
	{ "output-before-stop", "partial\n", "disk-scheduling: a\n", 1 },
	{ "other-line", "", "out of memory\n", 1 },
	{ "other-output", "other\n", "", 0 },
	{ "standard-error", "run\n", "warning\n", 0 },
	{ "stop", "", "disk-scheduling: no memory\n", 1 },
};

static int
say(const char *out, const char *err, int status)
{
	if (std::fputs(out, stdout) == EOF || std::fflush(stdout) == EOF ||
	    std::fputs(err, stderr) == EOF)
		return 2;
	return status;
}

int
main(int argc, char **argv)
{
	struct rlimit limit;
	const char *name = argc > 1 ? argv[1] : "";
	bool limited = getrlimit(RLIMIT_AS, &limit) == 0 &&
	    limit.rlim_cur != RLIM_INFINITY;

	if (limited && std::strcmp(name, "never-runs") == 0)
		return 127;
	if (!limited || limit.rlim_cur > 6000UL * 1024)
		return say("run\n", "", 0);
	if (std::strcmp(name, "abort") == 0)
		std::abort();
	for (const struct way &w : ways)
		if (std::strcmp(name, w.name) == 0)
			return say(w.out, w.err, w.status);
	return say("", "memory-stand-in: no such way\n", 2);
}
