# The text of a sheet's page, for a test to compare with a text written
# by hand: what stands before <body> left out, an image as
# "[image: <its alt>]", each row of a table as "| cell | cell |", every
# other tag removed, the entities read, blank lines left out.  The page
# writes each paragraph, caption and row on a line of its own.
#
#   LC_ALL=C awk -f sheet-text.awk page.html

function unescape(s) {
	gsub(/&lt;/, "<", s)
	gsub(/&gt;/, ">", s)
	gsub(/&quot;/, "\"", s)
	gsub(/&amp;/, "\\&", s)
	return s
}
!body { body = /^<body/; next }
{
	line = $0
	while (match(line, /<img [^>]*>/)) {
		image = substr(line, RSTART, RLENGTH)
		sub(/^.* alt="/, "", image)
		sub(/".*$/, "", image)
		line = substr(line, 1, RSTART - 1) "[image: " image "]" substr(line, RSTART + RLENGTH)
	}
	row = line ~ /<tr[ >]/
	gsub(/<\/t[hd]>/, "\t", line)
	gsub(/<[^>]*>/, "", line)
	if (row) {
		sub(/\t$/, "", line)
		gsub(/\t/, " | ", line)
		line = "| " line " |"
	}
	line = unescape(line)
	if (line !~ /^[ \t]*$/)
		print line
}
