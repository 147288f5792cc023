// Measures a sheet's page laid out as it prints: the page's copy stands in
// columns one A4 page's content high, so that each column is a page,
// broken as the print breaks it.  Writes its findings, a line each, into
// a pre element, "findings", after the page's body:
//
//   pages n                 the columns (pages) that the content takes
//   long n                  the tables taller than a page
//   chart w natural         a chart's width as shown and its own, in px
//   overflow what text      a box whose content is wider or taller than it
//   wide what text          a box wider than the box that holds it
//   over what / what        two boxes over each other on one page
//   broken what text        a table no taller than a page, on two pages
//   head text               a problem's heading and conditions apart
"use strict";
addEventListener("load", function () {
	var findings = [];
	var body = document.body;
	var style = getComputedStyle(body);
	var pitch = body.clientWidth + parseFloat(style.columnGap);
	var pageHeight = body.clientHeight;
	var left = body.getBoundingClientRect().left;
	function say(line) {
		findings.push(line.replace(/\s+/g, " "));
	}
	function text(e) {
		return (e.textContent || e.getAttribute("alt") || "").trim().slice(0, 60);
	}
	function what(e) {
		return e.tagName.toLowerCase() + (e.className ? "." + e.className.replace(/ /g, ".") : "");
	}
	function page(r) {
		return Math.floor((r.left + 1 - left) / pitch);
	}
	function pages(e) {
		var seen = {}, n = 0, rects = e.getClientRects(), i;
		for (i = 0; i < rects.length; i++)
			if (rects[i].height > 0 && !seen[page(rects[i])]) {
				seen[page(rects[i])] = true;
				n++;
			}
		return n;
	}
	function height(e) {
		var rects = e.getClientRects(), sum = 0, i;
		for (i = 0; i < rects.length; i++)
			sum += rects[i].height;
		return sum;
	}
	var all = body.querySelectorAll("*"), i, j, e;
	var last = 0;
	for (i = 0; i < all.length; i++) {
		var rects = all[i].getClientRects();
		for (j = 0; j < rects.length; j++)
			if (rects[j].width > 0)
				last = Math.max(last, page(rects[j]));
	}
	say("pages " + (last + 1));
	var images = body.querySelectorAll("img");
	for (i = 0; i < images.length; i++)
		say("chart " + images[i].getBoundingClientRect().width + " " + images[i].naturalWidth);
	// Content wider or taller than its box, on either side: each line of
	// its text must stand across inside the fragment of the box it is on.
	function inside(r, e) {
		var boxes = e.getClientRects(), k;
		for (k = 0; k < boxes.length; k++)
			if (r.bottom > boxes[k].top && r.top < boxes[k].bottom &&
			    r.left >= boxes[k].left - 0.5 && r.right <= boxes[k].right + 0.5)
				return true;
		return false;
	}
	var boxes = body.querySelectorAll("th, td, caption, h1, h2, p, figcaption, figure");
	var range = document.createRange();
	for (i = 0; i < boxes.length; i++) {
		e = boxes[i];
		if (e.tagName === "TD" && e.closest("table").className === "problem")
			continue;
		var out = e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1;
		range.selectNodeContents(e);
		var lines = range.getClientRects();
		for (j = 0; j < lines.length && !out; j++)
			if (lines[j].width > 0 && !inside(lines[j], e))
				out = true;
		if (out)
			say("overflow " + what(e) + " " + text(e));
	}
	// A box wider than what holds it: a table, a chart, a grid of tables.
	var held = body.querySelectorAll("table, img, figure, div");
	for (i = 0; i < held.length; i++) {
		e = held[i];
		var outer = e.parentElement;
		var inner = e.getBoundingClientRect(), room = outer.getBoundingClientRect();
		if (inner.width > 0 && (inner.left < room.left - 1 || inner.right > room.right + 1))
			say("wide " + what(e) + " " + text(e));
	}
	// Boxes over each other on a page: every table, chart, heading and
	// paragraph against every other one that is neither inside it nor
	// holds it.  The problem's own table holds all of it, and its
	// repeated head is covered by the heading on purpose.
	var parts = [];
	var placed = body.querySelectorAll("table, figure, h1, h2, p");
	for (i = 0; i < placed.length; i++) {
		e = placed[i];
		if (e.className === "problem" || e.className === "screen")
			continue;
		var r = e.getClientRects();
		for (j = 0; j < r.length; j++)
			if (r[j].width > 0 && r[j].height > 0)
				parts.push({ e: e, r: r[j] });
	}
	for (i = 0; i < parts.length; i++)
		for (j = i + 1; j < parts.length; j++) {
			var a = parts[i], b = parts[j];
			if (a.e.contains(b.e) || b.e.contains(a.e))
				continue;
			var w = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
			var h = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
			if (w > 1 && h > 1)
				say("over " + what(a.e) + " " + text(a.e) + " / " + what(b.e) + " " + text(b.e));
		}
	// A table that a page could hold, on two; a heading apart from the
	// statement and conditions that follow it.
	// A table taller than a page runs on, and the print repeats its head
	// on each page where the columns do not: such tables are counted.
	var tables = body.querySelectorAll("table"), long = 0;
	for (i = 0; i < tables.length; i++) {
		e = tables[i];
		if (e.className === "problem")
			continue;
		if (height(e) > pageHeight)
			long++;
		else if (pages(e) > 1)
			say("broken " + what(e) + " " + text(e));
	}
	say("long " + long);
	var heads = body.querySelectorAll("div.head");
	for (i = 0; i < heads.length; i++)
		if (height(heads[i]) <= pageHeight && pages(heads[i]) > 1)
			say("head " + text(heads[i].querySelector("h2")));
	var pre = document.createElement("pre");
	pre.id = "findings";
	pre.textContent = "\n" + findings.join("\n") + "\n";
	document.documentElement.appendChild(pre);
});
