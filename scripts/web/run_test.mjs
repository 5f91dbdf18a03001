// Runs one test class of a browser test group in headless Chromium and
// passes when QtTest's Totals line says nothing failed. CTest runs it:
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
} finally {
  await browser.close();
  server.close();
}
const passed = totals !== null && / 0 failed/.test(totals) && !failed;
process.exit(passed ? 0 : 1);
