const web = require('./support');
(async () => {
  const browser = await web.Launch();
  const page = await web.OpenPage(browser);
  await web.TypeProgram(page, ["ADD 0", "1", "JMP", "900"]);
  await web.SetSettings(page, {watches: [901, 903, 950]});
  await page.click('#AblaufButton');
  for (const h of ['288000px', '0px', '288000px', '1000px'])
  console.log(h, await page.evaluate((h) => {
    const v = Protokoll.rows;
    v.tbody.querySelectorAll('tr.platz td').forEach(td => td.style.height = h);
    let t0 = performance.now(); v.tbody.rows[5].cells[0].textContent = 'x' + Math.random(); v.tbody.getBoundingClientRect(); return performance.now() - t0;
  }, h));
  await browser.close();
})();
