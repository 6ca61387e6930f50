// Plays the browser build in the machine's Chromium, headless, on a phone-sized landscape
// screen with touch: the menus by taps, then the bot wins mission 1 in the page, the page
// is reloaded (what the game saved is still there), and it starts again offline from the
// service worker's cache.
//   node test_web.mjs URL SHOTS_DIR
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const [url, shots] = process.argv.slice(2);
const phone = { width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 1 };

function Chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH (set CHROMIUM)');
}

function Fail(message) { throw new Error(message); }

async function Until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) Fail('timed out after ' + seconds + ' s waiting for ' + what);
    await new Promise(r => setTimeout(r, 250));
  }
}

// The game's answers to the page (see src/app/PageHooks.cpp).
const Ask = (page, fn, ...args) => page.evaluate((fn, args) => {
  if (!window.Module || !Module.calledRun) return null;
  const types = args.map(() => 'string');
  return Module.ccall(fn, fn === 'tanker_active' ? 'number' : 'string', types, args);
}, fn, args);

async function Scene(page, name, seconds = 60) {
  await Until('scene ' + name, async () => (await Ask(page, 'tanker_scene')) === name, seconds);
}

async function Tap(page, objectPath, seconds = 20) {
  const centre = await Until(objectPath + ' on screen', () => Ask(page, 'tanker_ui_centre', objectPath), seconds);
  const [x, y] = centre.split(' ').map(Number);
  const ratio = await page.evaluate(() => canvas.width / canvas.clientWidth);
  await page.touchscreen.tap(x / ratio, y / ratio);
  await new Promise(r => setTimeout(r, 400));
}

// A picture with real drawing: more than a few colours, not one flat fill.
async function Shot(page, name) {
  const file = path.join(shots, name + '.png');
  const png = await page.screenshot({ encoding: 'base64' });
  writeFileSync(file, Buffer.from(png, 'base64'));
  // Counted on the screenshot itself (a WebGL canvas keeps no picture to read back).
  const colours = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = 96; c.height = 48;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0, c.width, c.height);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | data[i + 2] >> 4);
    return seen.size;
  }, png);
  if (colours < 12) Fail(name + ': the frame is nearly one flat colour (' + colours + ' colours)');
  console.log('web test: ' + name + ' drawn (' + colours + ' colours), ' + file);
}

// The layout of the screen shown, as the page lays it out at each landscape size from a
// small phone to a large desktop; tools/layout_check.py checks them after the run.
const layoutSizes = [[640, 360], [1280, 720], [2560, 1440]];
async function Layouts(page, name) {
  for (const [width, height] of layoutSizes) {
    await page.setViewport({ ...phone, width, height });
    const report = await Until(name + ' laid out at ' + width + 'x' + height, async () => {
      const text = await Ask(page, 'tanker_ui_layout');
      if (!text) return null;
      const json = JSON.parse(text);
      return json.size[0] === width && json.size[1] === height ? text : null;
    }, 20);
    writeFileSync(path.join(shots, 'layout_' + name + '_' + width + 'x' + height + '.json'), report);
  }
  await page.setViewport(phone);
  await new Promise(r => setTimeout(r, 500));
}

async function Launch(profileDir) {
  const browser = await puppeteer.launch({
    executablePath: Chromium(),
    headless: true,
    userDataDir: profileDir,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic', '--autoplay-policy=no-user-gesture-required',
           ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.on('pageerror', e => console.log('page error: ' + e.message));
  page.on('console', m => { if (/error|Autoplay:|won|lost/i.test(m.text())) console.log('page: ' + m.text()); });
  return { browser, page };
}

async function Menus(page) {
  await page.goto(url);
  await Scene(page, 'Consent');
  await new Promise(r => setTimeout(r, 1000));
  await Shot(page, 'web_consent');
  await Tap(page, '/Canvas/TermsPanel/YesButton');
  await Scene(page, 'Main_Menu');
  await Until('the main menu', () => Ask(page, 'tanker_active', '/Canvas/MainMenu'), 20);
  await Shot(page, 'web_menu');
  await Layouts(page, 'menu');
  await Tap(page, '/Canvas/TopBar/GiftButton');
  await Until('the daily reward', () => Ask(page, 'tanker_active', '/Canvas/DailyReward'), 20);
  await Shot(page, 'web_daily_reward');
  await Tap(page, '/Canvas/DailyReward/BackButton');
  await Tap(page, '/Canvas/MainMenu/PlayButton');
  await Until('the showroom', () => Ask(page, 'tanker_active', '/Canvas/Showroom'), 20);
  await new Promise(r => setTimeout(r, 800));
  await Shot(page, 'web_showroom');
  await Layouts(page, 'showroom');
  await Tap(page, '/Canvas/Showroom/SelectButton');
  await Scene(page, 'Level_Selection');
  await Until('the mission tiles', () => Ask(page, 'tanker_active', '/Canvas/MissionSelection'), 20);
  await new Promise(r => setTimeout(r, 800));
  await Shot(page, 'web_missions');
  await Layouts(page, 'missions');
  await Tap(page, '/Canvas/MissionSelection/Missions/Content/Mission1');
  await Tap(page, '/Canvas/MissionSelection/SelectButton');
  await Until('the controls screen', () => Ask(page, 'tanker_active', '/Canvas/Controls'), 20);
  await Tap(page, '/Canvas/Controls/NextButton');
  await Scene(page, 'Gameplay', 90);
  await new Promise(r => setTimeout(r, 4000));
  await Shot(page, 'web_mission1');
}

async function AutoplayMission1(page) {
  await page.goto(url + '?autoplay-mission=1');
  const summary = await Until('the bot\'s summary', () => page.evaluate(() =>
    (window.tankerLog || []).find(l => /^\s+1\s+(won|lost|failed)/.test(l))), 400);
  console.log('web test: ' + summary.trim());
  if (!/\bwon\b/.test(summary)) Fail('the bot did not win mission 1 in the page: ' + summary);
  await Until('the profile saved to the browser', () => page.evaluate(() => Module.tankerPersisted && Module.tankerPersisted()), 20);
}

// What the game shows on its menu after a reload: the gold and the second mission open.
async function Kept(page) {
  await page.goto(url);
  await Scene(page, 'Main_Menu', 60);  // consent was answered: the game starts on the menu
  const gold = await Until('the gold readout', async () => {
    const text = await Ask(page, 'tanker_text', '/Canvas/TopBar/Coin/Value');
    return text && text !== '0' ? text : null;
  }, 20);
  console.log('web test: after the reload the menu shows ' + gold + ' gold');
  await Tap(page, '/Canvas/MainMenu/PlayButton');
  await Until('the showroom', () => Ask(page, 'tanker_active', '/Canvas/Showroom'), 20);
  await Tap(page, '/Canvas/Showroom/SelectButton');
  await Scene(page, 'Level_Selection');
  const tile = '/Canvas/MissionSelection/Missions/Content/Mission2';
  await Until('the mission tiles', () => Ask(page, 'tanker_active', tile), 20);
  await new Promise(r => setTimeout(r, 500));
  if (await Ask(page, 'tanker_active', tile + '/Lock')) Fail('mission 2 is locked again after the reload');
  console.log('web test: after the reload mission 2 is open');
  return Number(gold);
}

const profile = mkdtempSync(path.join(tmpdir(), 'tanker-web-'));
let code = 0;
try {
  const { browser, page } = await Launch(profile);
  try {
    await Menus(page);
    await AutoplayMission1(page);
    const gold = await Kept(page);
    if (!(gold > 0)) Fail('the gold was not kept across the reload');
    await page.setOfflineMode(true);
    await page.reload();
    await Scene(page, 'Main_Menu', 60);
    await Shot(page, 'web_offline_menu');
    console.log('web test: offline, the page started from the service worker\'s cache');
  } finally {
    await browser.close();
  }
} catch (e) {
  console.error('web test failed: ' + e.message);
  code = 1;
} finally {
  rmSync(profile, { recursive: true, force: true });
}
process.exit(code);
