// Runs one test class of a browser test group in headless Chromium and
// passes when QtTest's Totals line says nothing failed and at least one test
// function passed (initTestCase and cleanupTestCase always count two), and
// the program did not end with a failing code. CTest runs it:
//   node run_test.mjs PAGE_FOLDER GROUP CLASS
import { serve, address } from './serve.mjs';
import { launch } from './browser.mjs';

const [folder, group, testClass] = process.argv.slice(2);
const limitMs = 540_000;

const server = await serve(folder);
const browser = await launch();
let totals = null;
let failed = false;
try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    const text = message.text();
    console.log(text);
    if (/^Totals: /.test(text))
      totals = text;
  });
  page.on('pageerror', (error) => {
    console.log(`page error: ${error.message}`);
    failed = true;
  });
  const started = Date.now();
  await page.goto(`${address(server)}test.html?group=${group}&test=${testClass}`);
  try {
    while (!totals && !failed && Date.now() - started < limitMs) {
      const end = await page.evaluate(() => window.testEnd);
      if (end && end.abort) {
        console.log(`aborted: ${end.abort}`);
        failed = true;
      }
      await page.waitForTimeout(200);
    }
  } catch (error) {
    console.log(`the page went away: ${error.message}`);
    failed = true;
  }
  if (!totals)
    console.log(failed ? 'the test program stopped before its Totals line'
                       : `no Totals line within ${limitMs / 1000} s: the page froze or the test hangs`);
  // The program ends just after its Totals line; its code has the last word.
  for (let waited = 0; totals && !failed && waited < 2000; waited += 100) {
    const end = await page.evaluate(() => window.testEnd).catch(() => null);
    if (end) {
      if (end.code !== 0) {
        console.log(`the test program ended with code ${end.code}`);
        failed = true;
      }
      break;
    }
    await page.waitForTimeout(100);
  }
} finally {
  await browser.close();
  server.close();
}
const counts = totals && /^Totals: (\d+) passed, (\d+) failed/.exec(totals);
if (counts && Number(counts[1]) <= 2)
  console.log(`${testClass} ran no test function of its own: nothing was checked`);
const passed = counts !== null && Number(counts[1]) > 2 && counts[2] === '0' && !failed;
process.exit(passed ? 0 : 1);
