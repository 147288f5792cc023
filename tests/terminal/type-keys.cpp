/*
 * Types keys at the console, then runs a command on that console and ends
 * with its exit status: a person who types ahead, with keys that a
 * terminal cannot hand to a console under Wine, such as Ctrl+Z.
 *
 *   type-keys.exe keys command...
 *
 * keys is text typed one key at a time, in which {enter} stands for Enter
 * and {ctrl-z} for Ctrl+Z.  The command is the rest of the command line,
 * run as it stands, with this program's standard handles and console.
 */

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const wchar_t *
skip_blanks(const wchar_t *p)
{
	while (*p == L' ' || *p == L'\t')
		++p;
	return p;
}

/*
 * Sets word to the argument at p, split and unquoted as the C runtime
 * does it, and returns the start of the next argument.
 */
const wchar_t *
argument(const wchar_t *p, std::wstring &word)
{
	bool quoted = false;

	word.clear();
	p = skip_blanks(p);
	while (*p != L'\0' && (quoted || (*p != L' ' && *p != L'\t'))) {
		if (*p == L'\\') {
			std::size_t n = 0;

			for (; *p == L'\\'; ++p)
				++n;
			if (*p == L'"') {
				word.append(n / 2, L'\\');
				if (n % 2 == 1)
					word += *p++;
			} else {
				word.append(n, L'\\');
			}
		} else if (*p == L'"') {
			if (quoted && p[1] == L'"') {
				word += L'"';
				p += 2;
			} else {
				quoted = !quoted;
				++p;
			}
		} else {
			word += *p++;
		}
	}
	return skip_blanks(p);
}

/* Adds the events of pressing and releasing a key that types c. */
void
press(std::vector<INPUT_RECORD> &events, WORD key, wchar_t c, DWORD state)
{
	INPUT_RECORD event;

	std::memset(&event, 0, sizeof event);
	event.EventType = KEY_EVENT;
	event.Event.KeyEvent.wRepeatCount = 1;
	event.Event.KeyEvent.wVirtualKeyCode = key;
	event.Event.KeyEvent.uChar.UnicodeChar = c;
	event.Event.KeyEvent.dwControlKeyState = state;
	event.Event.KeyEvent.bKeyDown = TRUE;
	events.push_back(event);
	event.Event.KeyEvent.bKeyDown = FALSE;
	events.push_back(event);
}

/* The virtual key of a character typed without a modifier, or 0. */
WORD
key_of(wchar_t c)
{
	if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || c == L' ')
		return static_cast<WORD>(c);
	if (c >= L'a' && c <= L'z')
		return static_cast<WORD>(c - L'a' + L'A');
	return 0;
}

/* Turns keys into key events; false on an unknown {name}. */
bool
key_events(const std::wstring &keys, std::vector<INPUT_RECORD> &events)
{
	std::size_t i = 0;

	while (i < keys.size()) {
		if (keys.compare(i, 7, L"{enter}") == 0) {
			press(events, VK_RETURN, L'\r', 0);
			i += 7;
		} else if (keys.compare(i, 8, L"{ctrl-z}") == 0) {
			press(events, 'Z', 0x1A, LEFT_CTRL_PRESSED);
			i += 8;
		} else if (keys[i] == L'{') {
			return false;
		} else {
			press(events, key_of(keys[i]), keys[i], 0);
			++i;
		}
	}
	return true;
}

int
fail(const char *what)
{
	(void)std::fprintf(stderr, "type-keys: %s (Windows error %lu)\n", what,
	    static_cast<unsigned long>(GetLastError()));
	return 2;
}

} // namespace

int
main()
{
	const wchar_t *line = GetCommandLineW();
	std::wstring keys;
	std::vector<INPUT_RECORD> events;
	DWORD written, status;

	line = argument(line, keys);
	line = argument(line, keys);
	if (*line == L'\0') {
		(void)std::fputs("usage: type-keys.exe keys command...\n", stderr);
		return 2;
	}
	if (!key_events(keys, events)) {
		(void)std::fputs("type-keys: keys name {enter} and {ctrl-z} only\n",
		    stderr);
		return 2;
	}

	HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
	    FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
	if (input == INVALID_HANDLE_VALUE)
		return fail("no console to type at");
	if (!events.empty() &&
	    (!WriteConsoleInputW(input, &events[0],
	    static_cast<DWORD>(events.size()), &written) ||
	    written != events.size()))
		return fail("the keys cannot be typed");
	(void)CloseHandle(input);

	std::vector<wchar_t> command(line, line + std::wcslen(line) + 1);
	STARTUPINFOW startup;
	PROCESS_INFORMATION process;

	std::memset(&startup, 0, sizeof startup);
	startup.cb = sizeof startup;
	if (!CreateProcessW(NULL, &command[0], NULL, NULL, TRUE, 0, NULL, NULL,
	    &startup, &process))
		return fail("the command cannot be started");
	(void)CloseHandle(process.hThread);
	if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
	    !GetExitCodeProcess(process.hProcess, &status))
		return fail("the command's exit status is not known");
	(void)CloseHandle(process.hProcess);
	return static_cast<int>(status);
}
