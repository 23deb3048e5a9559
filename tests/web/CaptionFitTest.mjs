// No caption and no status is wider than its control where it fits on the
// desktop: there every caption of the two windows fits its box, and so does
// each status the program shows but a long file's path. Measured in the page's layout: a caption's
// drawn box (narrowed as the style sheet draws it) against its control's
// inside, a field's text (scrollWidth) against the field's (clientWidth).
//
//   node CaptionFitTest.mjs <page folder>
import fs from 'node:fs';
import path from 'node:path';

import {launch, openPage, settled} from './look.mjs';
import {serve} from './server.mjs';

const server = await serve(path.resolve(process.argv[2]));
const browser = await launch();
const failures = [];

// Every caption of the windows shown, and the About box's address.
function overflows() {
    const found = [];
    const context2d = document.createElement('canvas').getContext('2d');
    for (const control of document.querySelectorAll('#Form1 [id], #AboutBox [id]')) {
        const outer = control.getBoundingClientRect();
        if (outer.width === 0)
            // a box not shown
            continue;
        if (control.tagName === 'INPUT') {
            // The field's text as drawn: its font and its letters' spacing.
            const style = getComputedStyle(control);
            const inside = control.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
            context2d.font = style.font;
            // Where the desktop cannot show it whole either (a long path, a
            // packager's long home page), the field's scrolling is the rule.
            // The desktop narrows the window font as the page narrows its captions.
            const fixed = /mono/i.test(style.fontFamily);
            const caption = document.querySelector('[data-caption]');
            const matrix = caption ? getComputedStyle(caption).transform.match(/^matrix\(([\d.]+)/) : null;
            const stretch = !fixed && matrix ? Number(matrix[1]) : 1;
            context2d.letterSpacing = '0px';
            if (context2d.measureText(control.value).width * stretch > inside) continue;
            context2d.letterSpacing = style.letterSpacing === 'normal' ? '0px' : style.letterSpacing;
            const width = context2d.measureText(control.value).width;
            if (width > inside)
                found.push(`${control.id}'s "${control.value}" is ${width.toFixed(1)} px wide in ${inside} px`);
            continue;
        }
        if (!['SPAN', 'BUTTON', 'LABEL'].includes(control.tagName)) continue;
        // The caption's text as drawn, narrowed or not; a check box's after its square.
        const range = document.createRange();
        range.selectNodeContents(control);
        const box = control.querySelector('input');
        if (box) range.setStartAfter(box);
        const text = range.getBoundingClientRect();
        // A button's caption stays inside its frame; a label's or a check
        // box's inside its rectangle.
        const frame = control.tagName === 'BUTTON' ? control.clientLeft : 0;
        const left = outer.left + frame;
        const right = outer.right - frame;
        const bottom = outer.bottom - (control.tagName === 'BUTTON' ? control.clientTop : 0);
        // A glyph's advance passes its ink by its side bearing: less than a
        // pixel is no overflow a person sees.
        if (text.left < left - 1 || text.right > right + 1 || text.bottom > bottom + 1)
            found.push(
                `${control.id}'s "${range.toString()}" spans ${text.left.toFixed(1)} to ${text.right.toFixed(1)}` +
                    ` (bottom ${text.bottom.toFixed(1)}) in ${left} to ${right} (bottom ${bottom})`
            );
    }
    return found;
}

// The statuses' words, from the tests' one oracle (written out by TextsJson.cpp).
const texts = JSON.parse(fs.readFileSync(new URL('./texts.json', import.meta.url), 'utf8'));
// The statuses of a first run, with and without a file, each after its acts:
// at start, after a new line's prompt cancelled, with a file, after a line written.
const cases = [
    {status: texts.NoFile, acts: ['#FilePrompt-Cancel']},
    {status: texts.NoFile, acts: ['#FilePrompt-Cancel', '#Button9', '#FilePrompt-Cancel']},
    {status: 'tab.txt' + texts.Opened, pick: 'tab.txt', acts: ['#FilePrompt-New']},
    {status: texts.WritingDone, pick: 'tab.txt', acts: ['#FilePrompt-New', '#Button19', '#Button2', '#Button9']},
];
for (const {status, pick, acts} of cases) {
    const {context, page} = await openPage(browser, server.origin);
    if (pick) await page.evaluate((name) => window.__strumoTest.picks.push(name), pick);
    for (const act of acts) {
        await page.click(act);
        await settled(page);
    }
    const shown = await page.locator('#console').inputValue();
    if (shown !== status) failures.push(`after ${acts.join(', ')} the status is "${shown}", not "${status}"`);
    failures.push(...(await page.evaluate(overflows)));
    if (status === cases[0].status) {
        // The About box's captions and address, as the box opens.
        await page.click('#Button7');
        await settled(page);
        failures.push(...(await page.evaluate(overflows)));
    }
    await context.close();
}
await browser.close();
server.close();

const unique = [...new Set(failures)];
for (const line of unique) console.log(line);
console.log(unique.length === 0 ? 'every caption and status fits its control' : `${unique.length} overflow`);
process.exit(unique.length === 0 ? 0 : 1);
