// Zorvik's page tried as a person meets it, in headless Chromium: open it,
// wait for the window, play a free run of three questions by real keys and
// clicks, see the summary box, open a settings window from the menu and
// close it with Esc, end the program with Esc and see the ended state.
// Fails on any console error, page error or freeze. Screenshots go to
// SHOTS_FOLDER.
//   node check.mjs PAGE_FOLDER PLACES_FILE SHOTS_FOLDER
// PLACES_FILE is the build's main_window.json: the main window's size and
// its controls' places in the client area, as the build read them from the
// program (scripts/main_window_places.cmake).
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve, address } from './serve.mjs';
import { launch } from './browser.mjs';

const [folder, placesFile, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const places = JSON.parse(readFileSync(placesFile, 'utf8'));
const placeOf = (name) => {
  if (!places.controls[name])
    throw new Error(`${placesFile} places no control ${name}`);
  return places.controls[name];
};

const problems = [];
const server = await serve(folder);
const browser = await launch();
let step = 'opening the page';
try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error')
      problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));

  // A frozen page answers no script: each step ends by asking it something.
  const responsive = async () => {
    const answer = await Promise.race([page.evaluate(() => 'ok'),
      new Promise((resolve) => setTimeout(() => resolve('frozen'), 10_000))]);
    if (answer !== 'ok')
      throw new Error(`the page froze while ${step}`);
  };
  const canvasBox = async () => (await page.locator('#screen canvas').first().boundingBox());
  let origin;
  const click = async (point) => page.mouse.click(origin.x + point.x, origin.y + point.y);
  const shot = async (name) => page.screenshot({ path: join(shots, name), clip: await canvasBox() });
  const picture = async () => page.screenshot({ clip: await canvasBox() });
  // The colours of one column of the canvas, top to bottom, read by the
  // page from a screenshot of it.
  const canvasColumn = async (x, rows) => {
    const png = await page.screenshot({ clip: { x: origin.x + x, y: origin.y, width: 1, height: rows } });
    return page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, 1, image.height);
      return Array.from({ length: image.height }, (_, y) => data.slice(4 * y, 4 * y + 4).join(','));
    }, png.toString('base64'));
  };
  const settle = () => page.waitForTimeout(700);

  await page.goto(address(server));
  await page.waitForSelector('#loading', { state: 'hidden', timeout: 120_000 });
  step = 'showing the window';
  const title = await page.title();
  if (title !== 'Zorvik1.0')
    throw new Error(`the page is titled "${title}"`);
  const box = await canvasBox();
  const { width, height } = places.window;
  if (Math.round(box.width) !== width || Math.round(box.height) !== height)
    throw new Error(`the canvas is ${box.width} x ${box.height}, not the main window's ${width} x ${height}`);
  origin = { x: box.x, y: box.y };
  if (!(await page.evaluate(() => document.activeElement && document.activeElement.tagName === 'CANVAS')))
    throw new Error('the canvas did not take the keyboard focus');
  await settle();
  await shot('1-window.png');
  await responsive();

  // The controls' places are in the client area, below the menu bar, whose
  // height comes from the font: it is measured on the canvas. The Start
  // button's frame, drawn in one colour at its top and bottom rows on the
  // window's background, is looked for in the column through its middle.
  const menuBar = await (async () => {
    const button = placeOf('startButton');
    const column = await canvasColumn(Math.floor(button.left + button.width / 2), height);
    for (let y = 1; y + button.height < column.length; ++y) {
      if (column[y] !== column[y - 1] && column[y + button.height - 1] === column[y]
          && column[y + button.height] === column[y - 1])
        return y - button.top;
    }
    throw new Error('the Start button\'s frame is not on the canvas');
  })();
  console.log(`menu bar: ${menuBar} px high, measured on the canvas`);
  // A control's middle on the canvas.
  const at = (name) => {
    const { left, top, width: w, height: h } = placeOf(name);
    return { x: left + w / 2, y: menuBar + top + h / 2 };
  };
  const freeModeRadio = at('freeModeRadio');
  const questionCountBox = at('questionCountBox');
  const startButton = at('startButton');
  const answerBox = at('answerBox');
  // The first menu's title starts at the bar's left end and is wider than
  // the bar is high (four characters and a margin).
  const settingsMenu = { x: menuBar, y: menuBar / 2 };

  step = 'playing a free run of three questions';
  await click(freeModeRadio);
  await click(questionCountBox);
  await page.keyboard.type('3');
  await click(startButton);
  await settle();
  for (let question = 1; question <= 3; ++question) {
    await click(answerBox);
    await page.keyboard.type('7');
    if (question === 3)
      await shot('2-last-question.png');
    const before = await picture();
    await page.keyboard.press('Enter');
    await settle();
    await responsive();
    if (question === 3 && (await picture()).equals(before))
      throw new Error('no summary box after the third answer');
  }
  await shot('3-summary-box.png');
  const withBox = await picture();
  await page.keyboard.press('Enter');
  await settle();
  await responsive();
  if ((await picture()).equals(withBox))
    throw new Error('Enter did not close the summary box');
  await shot('4-after-summary.png');

  step = 'opening a settings window from the menu';
  const beforeMenu = await picture();
  // The menu opens by a click on its title; its first item, 设置数值范围, is
  // chosen by keys, as on the desktop.
  await click(settingsMenu);
  await settle();
  const withMenu = await picture();
  if (withMenu.equals(beforeMenu))
    throw new Error('no menu opened by a click on its title');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await settle();
  await responsive();
  const withSettings = await picture();
  if (withSettings.equals(beforeMenu) || withSettings.equals(withMenu))
    throw new Error('no settings window opened from the menu');
  await shot('5-settings-window.png');
  step = 'closing the settings window with Esc';
  await page.keyboard.press('Escape');
  await settle();
  await responsive();
  if ((await picture()).equals(withSettings))
    throw new Error('Esc did not close the settings window');
  await shot('6-settings-closed.png');

  step = 'ending the program with Esc';
  // No click first: the keyboard is back in the main window once the
  // settings window has gone, as on the desktop.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.zorvikEnded !== undefined, null, { timeout: 10_000 });
  const ended = await page.evaluate(() => ({ code: window.zorvikEnded.code,
    text: document.getElementById('ended').innerText, canvases: document.querySelectorAll('canvas').length }));
  await page.screenshot({ path: join(shots, '7-ended.png') });
  if (ended.code !== 0 || !ended.text.includes('Zorvik 已结束') || ended.canvases !== 0)
    throw new Error(`after Esc: ${JSON.stringify(ended)}`);
  // Nothing of the program runs on: no frame is drawn and no error comes.
  await page.waitForTimeout(1500);
  await responsive();
  console.log(`check passed: window, free run with summary box, settings window closed by Esc, ended by Esc (code ${ended.code})`);
} catch (error) {
  problems.push(String(error.message || error));
} finally {
  await browser.close();
  server.close();
}
if (problems.length) {
  console.log(`check failed:\n  ${problems.join('\n  ')}`);
  process.exit(1);
}
console.log(`screenshots in ${shots}`);
