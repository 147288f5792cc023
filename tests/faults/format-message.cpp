// Checks the message of a Windows error that the system has no words for:
// the program's FormatMessageA is made to fail, so that fail_windows must
// write the error's number itself, as 0x and eight hexadecimal digits.
// The program is compiled into this test with its main renamed, as in
// average.cpp, and the test's main stops the way a failed write does.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

DWORD WINAPI
failing_format_message(DWORD, LPCVOID, DWORD, DWORD, LPSTR text, DWORD,
    va_list *)
{
	// What a failed call leaves in the buffer is not the program's to read.
	text[0] = 'x';
	SetLastError(ERROR_MR_MID_NOT_FOUND);
	return 0;
}

} // namespace

#define FormatMessageA failing_format_message
#define main disk_scheduling_main
#include "../../磁盘调度算法实现.cpp" // NOLINT(bugprone-suspicious-include)
#undef main
#undef FormatMessageA

// A number whose first and last digits are not 0, and one that needs its
// leading zeros.
int
main(int argc, char **argv)
{
	(void)argv;
	fail_windows("write error", argc > 1 ? 0x0000007BUL : 0x8007000EUL);
}
