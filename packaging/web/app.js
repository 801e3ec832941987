// The page's own controls beside the window, for a screen without F keys: the about and help
// boxes open as F1 and F2 open them in the window, the values are copied with one tap, and the
// box of a deal from a code opens as F3 opens it.
// Pressing one leaves the keyboard focus in the window, so that the game's keys go on working.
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

  const actions = {
    'app-about': () => pressInWindow('F1'),
    'app-help': () => pressInWindow('F2'),
    'app-copy': copyValues,
    'app-code': () => pressInWindow('F3'),
  };
  for (const [id, action] of Object.entries(actions)) {
    const control = document.getElementById(id);
    control.addEventListener('mousedown', (event) => event.preventDefault());
    control.addEventListener('click', action);
  }
})();
