// The page as a screen reader gets it from Chromium: the accessibility tree through the
// DevTools protocol.
export async function accessibilityTree({ session }) {
  await session.send('Accessibility.enable');
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const text = (value) => value?.value ?? '';
  const shape = (node) => ({
    role: text(node.role),
    name: text(node.name),
    description: text(node.description),
    ignored: node.ignored,
    node,
  });
  // The text of a node's subtree, as its static texts read in order.
  const textOf = (node) => {
    if (text(node.role) === 'StaticText') return text(node.name);
    return (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join('');
  };
  const shown = nodes.filter((node) => !node.ignored).map(shape);
  return {
    nodes: shown,
    withRole: (role) => shown.filter((node) => node.role === role),
    textOf: (entry) => textOf(entry.node),
  };
}
