// The page's main window against the desktop's, control by control: the Qt
// window as its screenshot tool draws it and the page as Chromium draws it at
// one device pixel a CSS pixel, the same line composed in both, under the
// same X server and the same fonts. A control fails where a person would see
// it differ: the two rings of its edge (a panel's bevels, a field's frame), a
// check box's square and tick, or the box around its text's ink (a caption
// moved, clipped or out of its patch).
//
//   xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" node LookTest.mjs <page folder> <strumo_screenshot>
//
// STRUMO_LOOK_KEEP=<folder> keeps both screenshots there.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {composeScreenshotLine, launch, openWindow, settled, windowScreenshot} from './look.mjs';
import {readPng} from './png.mjs';
import {serve} from './server.mjs';

const [pageFolder, screenshotTool] = process.argv.slice(2);
const work = mkdtempSync(path.join(tmpdir(), 'strumo-look-'));

// ---- The two windows' pictures, and the page's controls: the main window
// with a line composed, then the About box opened over it.
const desktop = (name, ...options) =>
    execFileSync(screenshotTool, [...options, path.join(work, name)], {
        env: {...process.env, QT_QPA_PLATFORM: 'xcb'},
        stdio: 'inherit',
    });
desktop('Form1-qt.png');
desktop('AboutBox-qt.png', '--about');

// Each control of the window `id`: its rectangle in the window's client area.
function controlsOf(id) {
    const win = document.getElementById(id).getBoundingClientRect();
    return [...document.querySelectorAll(`#${id} [id]:not([aria-hidden="true"])`)].map((element) => {
        const r = element.getBoundingClientRect();
        const box = element.querySelector('input[type="checkbox"]');
        return {
            id: element.id,
            tag: element.tagName,
            ticked: box ? box.checked : null,
            rect: [r.left - win.left, r.top - win.top, r.width, r.height].map(Math.round),
        };
    });
}

const server = await serve(path.resolve(pageFolder));
const browser = await launch();
const {page} = await openWindow(browser, server.origin);
await composeScreenshotLine(page);
writeFileSync(path.join(work, 'Form1-page.png'), await windowScreenshot(page));
const controls = {Form1: await page.evaluate(controlsOf, 'Form1')};
await page.click('#Button7');
await settled(page);
await page.mouse.move(0, 0);
await page.evaluate(() => document.activeElement?.blur());
writeFileSync(
    path.join(work, 'AboutBox-page.png'),
    await page.locator('#AboutBox').screenshot({animations: 'disabled', caret: 'hide'})
);
controls.AboutBox = await page.evaluate(controlsOf, 'AboutBox');
await browser.close();
server.close();

const pictures = {};
for (const name of ['Form1', 'AboutBox'])
    pictures[name] = [
        readPng(readFileSync(path.join(work, `${name}-qt.png`))),
        readPng(readFileSync(path.join(work, `${name}-page.png`))),
    ];
if (process.env.STRUMO_LOOK_KEEP) {
    mkdirSync(process.env.STRUMO_LOOK_KEEP, {recursive: true});
    for (const name of ['Form1', 'AboutBox'])
        for (const side of ['qt', 'page'])
            writeFileSync(
                path.join(process.env.STRUMO_LOOK_KEEP, `${name}-${side}.png`),
                readFileSync(path.join(work, `${name}-${side}.png`))
            );
}
rmSync(work, {recursive: true, force: true});
let qt = null; // the pictures of the window compared now
let web = null;

const failures = [];
const fail = (id, what) => failures.push(`${id}: ${what}`);

// ---- What is measured, the same way on both pictures.

const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

// The middle colour of one side of the ring `ring` pixels in from the edge,
// its ends (the corners, rounded on some frames) left out.
function sideColour(image, [x, y, w, h], ring, side) {
    const points = [];
    const along = side === 'top' || side === 'bottom' ? w : h;
    for (let i = 4; i < along - 4; ++i) {
        if (side === 'top') points.push(image.at(x + i, y + ring));
        else if (side === 'bottom') points.push(image.at(x + i, y + h - 1 - ring));
        else if (side === 'left') points.push(image.at(x + ring, y + i));
        else points.push(image.at(x + w - 1 - ring, y + i));
    }
    return [0, 1, 2].map((channel) => median(points.map((p) => p[channel])));
}

// The smallest box [left, top, right, bottom] round the pixels of `area`
// that `is` picks; null when none.
function boxOf(image, [x, y, w, h], is) {
    let box = null;
    for (let j = y; j < y + h; ++j)
        for (let i = x; i < x + w; ++i) {
            if (i < 0 || j < 0 || i >= image.width || j >= image.height || !is(image.at(i, j))) continue;
            box = box
                ? [Math.min(box[0], i), Math.min(box[1], j), Math.max(box[2], i), Math.max(box[3], j)]
                : [i, j, i, j];
        }
    return box;
}

// The area's background: its commonest shade.
function backgroundOf(image, [x, y, w, h]) {
    const counts = new Map();
    for (let j = y; j < y + h; ++j)
        for (let i = x; i < x + w; ++i) {
            const shade = Math.max(...image.at(i, j));
            counts.set(shade, (counts.get(shade) ?? 0) + 1);
        }
    return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}

// Text and ticks: pixels at least 40% darker than the area's background, so
// that a stem drawn across two pixel columns counts as on the desktop.
function inkOf(image, area) {
    const background = backgroundOf(image, area);
    return boxOf(image, area, (pixel) => Math.max(...pixel) <= background * 0.6);
}

const paper = ([r, g, b]) => Math.min(r, g, b) >= 230; // a check box's white square

function sameBox(id, what, a, b, slack) {
    if (a === null && b === null) return;
    if (a === null || b === null) {
        fail(id, `${what}: the desktop's ${a ? `at ${a}` : 'is none'}, the page's ${b ? `at ${b}` : 'is none'}`);
        return;
    }
    if (a.some((value, i) => Math.abs(value - b[i]) > slack))
        fail(id, `${what}: the desktop's [${a}], the page's [${b}] (left, top, right, bottom)`);
}

function sameEdges(id, rect) {
    for (const ring of [0, 1])
        for (const side of ['top', 'left', 'bottom', 'right']) {
            const a = sideColour(qt, rect, ring, side);
            const b = sideColour(web, rect, ring, side);
            if (a.some((value, i) => Math.abs(value - b[i]) > 24))
                fail(id, `ring ${ring} of its ${side} edge: the desktop's rgb(${a}), the page's rgb(${b})`);
        }
}

for (const name of ['Form1', 'AboutBox']) {
    [qt, web] = pictures[name];
    if (qt.width !== web.width || qt.height !== web.height)
        fail(name, `the page's window is ${web.width} x ${web.height}, the desktop's ${qt.width} x ${qt.height}`);
    for (const {id, tag, rect, ticked} of controls[name]) {
        if (tag === 'DIV') {
            sameEdges(id, rect);
        } else if (tag === 'INPUT') {
            sameEdges(id, rect);
            const inside = [rect[0] + 2, rect[1] + 2, rect[2] - 4, rect[3] - 4];
            sameBox(id, 'its text', inkOf(qt, inside), inkOf(web, inside), 2);
        } else if (tag === 'LABEL') {
            // The square at the left, the caption right of it.
            const square = [rect[0], rect[1], 20, rect[3]];
            const a = boxOf(qt, square, paper);
            const b = boxOf(web, square, paper);
            sameBox(id, 'its square', a, b, 1);
            if (a && b) {
                const inside = ([l, t, r, bottom]) => [l, t, r - l + 1, bottom - t + 1];
                const tickA = inkOf(qt, inside(a));
                const tickB = inkOf(web, inside(b));
                if (ticked !== (tickB !== null))
                    fail(id, `its tick is ${tickB ? 'drawn' : 'missing'} on a box ${ticked ? 'ticked' : 'clear'}`);
                sameBox(id, 'its tick', tickA, tickB, 2);
            }
            const caption = [rect[0] + 20, rect[1], rect[2] - 20, rect[3]];
            sameBox(id, 'its caption', inkOf(qt, caption), inkOf(web, caption), 2);
        } else if (tag === 'SPAN' || tag === 'BUTTON') {
            // A little around the control, to see a caption that spills over.
            const around = [rect[0] - 6, rect[1] - 2, rect[2] + 12, rect[3] + 4];
            const inside = [rect[0] + 2, rect[1] + 2, rect[2] - 4, rect[3] - 4];
            const area = tag === 'BUTTON' ? inside : around;
            sameBox(id, 'its caption', inkOf(qt, area), inkOf(web, area), 2);
        }
    }
}

for (const line of failures) console.log(line);
const compared = controls.Form1.length + controls.AboutBox.length;
console.log(
    failures.length === 0
        ? `the page's windows look as the desktop's, ${compared} controls compared`
        : `${failures.length} differences`
);
process.exit(failures.length === 0 ? 0 : 1);
