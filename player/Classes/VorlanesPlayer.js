// The player that the exported page loads. It loads the player's other scripts from beside itself, in order, as
// classic scripts (pages opened from disk may not load modules), and then plays every player element of the page.
(function () {
  'use strict';

  const Parts = ['VorlanesCard.js', 'VorlanesPaths.js', 'VorlanesPlay.js', 'VorlanesDraw.js', 'VorlanesMedia.js',
    'VorlanesPage.js'];
  const self = document.currentScript;
  const base = new URL('.', self ? self.src : document.baseURI);

  function whenReady() {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', globalThis.Vorlanes.startPlayers);
    else globalThis.Vorlanes.startPlayers();
  }

  Parts.forEach((part, index) => {
    const script = document.createElement('script');
    script.src = new URL(part, base).href;
    script.async = false;
    if (index === Parts.length - 1) script.onload = whenReady;
    script.onerror = () => console.error(`Vorlanes: ${part} could not be loaded`);
    document.head.appendChild(script);
  });
})();
