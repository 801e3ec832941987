// The page's own controls beside the window, for a screen without F keys: the about and help
// boxes open as F1 and F2 open them in the window, the values are copied with one tap, and the
// boxes of a deal from a code and of its check open as F3 and F4 open them; the check line goes
// out as F5 sends it.
// Pressing one leaves the keyboard focus in the window, so that the game's keys go on working.
// An address given anew to the open page (a check address pasted into its tab) is read by the
// program at its start, so the page starts anew with it.
(() => {
  const said = document.getElementById('app-said');
  let quiet = null;
  const say = (text) => {
    said.textContent = text;
    clearTimeout(quiet);
    quiet = setTimeout(() => { said.textContent = ''; }, 4000);
  };

  // A key pressed on the window itself goes to its control that last had the focus.
  const pressInWindow = (key) => {
    const form = document.querySelector('.tk-form:not([hidden])');
    if (!form) return;
    form.dispatchEvent(new KeyboardEvent('keydown', {key, code: key, bubbles: true, cancelable: true}));
  };

  const copyValues = async () => {
    const box = document.querySelector('.tk-form textarea');
    const values = box ? box.value : '';
    if (!values.trim()) {
      say('Noch keine Werte: erst Karten ziehen.');
      return;
    }
    try {
      await navigator.clipboard.writeText(values);
      say('Die Werte sind kopiert.');
    } catch (refused) {
      say('Die Werte ließen sich nicht kopieren.');
    }
  };

  // The window's caption, the page's title, names the code of a table that was dealt from one;
  // without one there is no check line, and F5 does nothing.
  const sendCheckLine = () => {
    if (document.title === 'Quendelhof') {
      say('Eine Prüfzeile gibt es nur für einen Zug mit Code.');
      return;
    }
    pressInWindow('F5');
  };

  const actions = {
    'app-about': () => pressInWindow('F1'),
    'app-help': () => pressInWindow('F2'),
    'app-copy': copyValues,
    'app-code': () => pressInWindow('F3'),
    'app-check': () => pressInWindow('F4'),
    'app-send': sendCheckLine,
  };
  for (const [id, action] of Object.entries(actions)) {
    const control = document.getElementById(id);
    control.addEventListener('mousedown', (event) => event.preventDefault());
    control.addEventListener('click', action);
  }
  window.addEventListener('hashchange', () => location.reload());
})();
