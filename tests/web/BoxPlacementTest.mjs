// The boxes stand over the window, as on the desktop, whose boxes are
// centred on the screen the window stands on: at every view size from 800 ×
// 600 to 2560 × 1440, each box (the start-up file prompt, the confirmation,
// the error box, the About box, caption and frame included) lies within the
// main window's rectangle and in front of it; the confirmation shows the
// question's icon and the error box the error's; the About box's caption
// wears the others' colours.
//
//   node BoxPlacementTest.mjs <page folder>
// STRUMO_LOOK_KEEP=<folder> keeps a screenshot of each box at each size there.
import {mkdirSync} from 'node:fs';
import path from 'node:path';

import {launch, openPage, settled} from './look.mjs';
import {serve} from './server.mjs';

const views = [
    [800, 600],
    [1280, 900],
    [1920, 1080],
    [2560, 1440],
];
const keep = process.env.STRUMO_LOOK_KEEP;
if (keep) mkdirSync(keep, {recursive: true});

const server = await serve(path.resolve(process.argv[2]));
const browser = await launch();
const failures = [];

// Where the open box `id` stands against the window, and what it shows.
function measure(id) {
    const box = document.getElementById(id);
    const form = document.getElementById('Form1').getBoundingClientRect();
    // Its outer rectangle: its own and its caption bar's, and the frame its
    // shadow draws round them.
    const rects = [box, document.getElementById(`${id}-Caption`)].filter(Boolean).map((e) => e.getBoundingClientRect());
    const shadow = getComputedStyle(box).boxShadow;
    const spread = /\b(\d+)px rgb\(192, 192, 192\)/.test(shadow)
        ? Number(shadow.match(/ (\d+)px rgb\(192, 192, 192\)/)[1])
        : 0;
    const outer = {
        left: Math.min(...rects.map((r) => r.left)) - spread,
        top: Math.min(...rects.map((r) => r.top)) - spread,
        right: Math.max(...rects.map((r) => r.right)) + spread,
        bottom: Math.max(...rects.map((r) => r.bottom)) + spread,
    };
    const middle = document.elementFromPoint((outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2);
    const text = document.getElementById(`${id}-Text`);
    const icon = text && getComputedStyle(text, '::before');
    const caption = document.getElementById(`${id}-Caption`);
    return {
        over:
            outer.left >= form.left &&
            outer.top >= form.top &&
            outer.right <= form.right &&
            outer.bottom <= form.bottom,
        outer: [outer.left, outer.top, outer.right, outer.bottom].map(Math.round),
        form: [form.left, form.top, form.right, form.bottom].map(Math.round),
        inFront: Boolean(middle && box.contains(middle)),
        icon: icon && icon.content !== 'none' ? {content: icon.content, width: icon.width, height: icon.height} : null,
        caption: caption ? [getComputedStyle(caption).backgroundColor, getComputedStyle(caption).color] : null,
    };
}

// The colours of the system boxes' captions, which the About box's shares.
const boxCaption = () => {
    const style = getComputedStyle(document.getElementById('ErrorBox-Caption'));
    return [style.backgroundColor, style.color];
};

async function check(page, view, id, icon) {
    const seen = await page.evaluate(measure, id);
    const where = `${view.join(' x ')}: ${id}`;
    if (!seen.over) failures.push(`${where} spans [${seen.outer}], outside the window's [${seen.form}]`);
    if (!seen.inFront) failures.push(`${where} is not in front at its middle`);
    if (
        icon &&
        (!seen.icon || !seen.icon.content.includes(icon) || seen.icon.width !== '32px' || seen.icon.height !== '32px')
    ) {
        const shown = seen.icon ? `the icon ${JSON.stringify(seen.icon)}` : 'no icon';
        failures.push(`${where} shows ${shown}, not "${icon}" in 32 x 32`);
    }
    if (id === 'AboutBox') {
        const wanted = await page.evaluate(boxCaption);
        if (JSON.stringify(seen.caption) !== JSON.stringify(wanted))
            failures.push(`${where}'s caption is ${seen.caption}, the other boxes' ${wanted}`);
    }
    if (keep) await page.screenshot({path: path.join(keep, `${id}-${view.join('x')}.png`)});
}

for (const view of views) {
    const {context, page} = await openPage(browser, server.origin, ...view);
    await check(page, view, 'FilePrompt', null);
    await page.evaluate(() => window.__strumoTest.picks.push('tab.txt'));
    await page.click('#FilePrompt-New');
    await settled(page);
    // "Fermer" asks before closing the file.
    await page.click('#Button5');
    await settled(page);
    await check(page, view, 'Confirmation', '?');
    await page.click('#Confirmation-Cancel');
    await settled(page);
    // A line written to a disk that refuses it: the error box says why.
    await page.evaluate(() => window.__strumoTest.failures.set('tab.txt', {step: 'write', error: 'NotAllowedError'}));
    for (const act of ['#Button19', '#Button2', '#Button9']) {
        await page.click(act);
        await settled(page);
    }
    await check(page, view, 'ErrorBox', '\u00d7');
    await page.click('#ErrorBox-OK');
    await settled(page);
    await page.click('#Button7');
    await settled(page);
    await check(page, view, 'AboutBox', null);
    await context.close();
}
await browser.close();
server.close();

for (const line of failures) console.log(line);
console.log(
    failures.length === 0
        ? `every box stands over the window, at ${views.length} view sizes`
        : `${failures.length} misplaced`
);
process.exit(failures.length === 0 ? 0 : 1);
