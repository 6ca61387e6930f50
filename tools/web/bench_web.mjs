// Frame rate of the browser build in headless Chromium (SwiftShader) at 1280x720 while the
// bot drives mission 2 through the city: the game's own progress lines give frames per
// 5 s of game time, which in real-time play is the frame rate.
//   node bench_web.mjs URL SECONDS
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';

const [url, seconds] = [process.argv[2], Number(process.argv[3] || 60)];
const chromium = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
const browser = await puppeteer.launch({
  executablePath: chromium, headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--disable-quic', ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 720 });
const lines = [];
page.on('console', m => lines.push(m.text()));
const loadStart = Date.now();
await page.goto(url + '?autoplay-mission=2');
await page.waitForFunction(() => window.tankerStarted, { timeout: 60000 });
const firstFrame = await page.evaluate(() => window.tankerStarted);
await new Promise(r => setTimeout(r, seconds * 1000));
await browser.close();
for (const l of lines) if (/Autoplay: mission 2/.test(l)) console.log(l);
console.log('first frame ' + (firstFrame / 1000).toFixed(2) + ' s after the page began to load (' +
            ((Date.now() - loadStart) / 1000).toFixed(0) + ' s run)');
