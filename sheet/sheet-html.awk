# HTML for the pages of a sheet, loaded before the program that writes
# them (awk -f sheet-html.awk -f …).

# The text s with &, <, > and " written as HTML writes them, & first.
function esc(s) {
	gsub(/&/, "\\&amp;", s)
	gsub(/</, "\\&lt;", s)
	gsub(/>/, "\\&gt;", s)
	gsub(/"/, "\\&quot;", s)
	return s
}
# English text s beside the Chinese before it, or nothing for "".
function en(s) {
	return s == "" ? "" : " <span class=\"en\" lang=\"en\">" esc(s) "</span>"
}
