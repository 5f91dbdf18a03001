// Zorvik's page tried as a person meets it, in headless Chromium: open it,
// wait for the window, play a free run of three questions by real keys and
// clicks, see the summary box, open a settings window from the menu and
// close it with Esc, end the program with Esc and see the ended state.
// Fails on any console error, page error or freeze. Screenshots go to
// SHOTS_FOLDER.
//   node check.mjs PAGE_FOLDER SHOTS_FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve, address } from './serve.mjs';
import { launch } from './browser.mjs';

const [folder, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });

// Where the main window's controls are on the canvas: their layout's place
// below the menu bar, at their middle.
const menuBar = 21;
const at = (left, top, width, height) => ({ x: left + width / 2, y: menuBar + top + height / 2 });
const freeModeRadio = at(37 + 8, 13 + 16, 72, 24);
const questionCountBox = at(136, 74, 64, 33);
const startButton = at(256, 25, 55, 31);
const answerBox = at(219, 140, 82, 40);
const settingsMenu = { x: 30, y: menuBar / 2 };
const rangeItem = { x: 60, y: menuBar + 12 };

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
  const settle = () => page.waitForTimeout(700);

  await page.goto(address(server));
  await page.waitForSelector('#loading', { state: 'hidden', timeout: 120_000 });
  step = 'showing the window';
  const title = await page.title();
  if (title !== 'Zorvik1.0')
    throw new Error(`the page is titled "${title}"`);
  const box = await canvasBox();
  if (Math.round(box.width) !== 451 || Math.round(box.height) !== 451)
    throw new Error(`the canvas is ${box.width} x ${box.height}, not the main window's 451 x 451`);
  origin = { x: box.x, y: box.y };
  if (!(await page.evaluate(() => document.activeElement && document.activeElement.tagName === 'CANVAS')))
    throw new Error('the canvas did not take the keyboard focus');
  await settle();
  await shot('1-window.png');
  await responsive();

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
  await click(settingsMenu);
  await settle();
  await click(rangeItem);
  await settle();
  await responsive();
  const withSettings = await picture();
  if (withSettings.equals(beforeMenu))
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
