(function () {
  var dados = {{dados}};
  var quadros = document.querySelectorAll(".quadro");
  var barra = document.getElementById("barra");
  // The zoom: as the page opens, the whole frame within the window unless
  // that makes its smallest words less than LEGIVEL pixels tall, then no
  // smaller than that (legivel); the whole frame within the window
  // (ajusta); its width within it (largura: a tall film read down the
  // page); or full size.
  var actual = 0, zoom = "legivel", relogio = null;
  var LEGIVEL = 12.5;
  // The smallest scale at which every word is LEGIVEL pixels tall: from
  // the first frame drawn, each text's height on the screen for its font's
  // size, and the film's smallest font (dados.fonte_minima, in the
  // drawing's units).
  var legivel = null;
  function mede(svg) {
    var largura = svg.viewBox.baseVal.width;
    var e = largura ? svg.getBoundingClientRect().width / largura : 0, razao = Infinity;
    svg.querySelectorAll("text").forEach(function (t) {
      var tamanho = parseFloat(t.getAttribute("font-size")), altura = t.getBoundingClientRect().height;
      if (tamanho > 0 && altura > 0) razao = Math.min(razao, altura / (tamanho * e));
    });
    // The scale's unit: the drawing at full size, dados.largura pixels wide.
    if (e > 0 && razao < Infinity)
      legivel = LEGIVEL / (razao * dados.fonte_minima * dados.largura / largura);
  }
  // Every frame is drawn on the film's one canvas: one scale for all.
  function escala() {
    if (zoom === "inteiro") return 1;
    var caixa = document.getElementById("quadros").getBoundingClientRect();
    var largura = window.innerWidth - caixa.left - 16;
    var altura = window.innerHeight - caixa.top - 88;
    if (zoom === "largura") return Math.min(1, largura / dados.largura);
    var ajusta = Math.min(1, largura / dados.largura, altura / dados.altura);
    if (zoom === "legivel" && legivel !== null) return Math.min(1, Math.max(ajusta, legivel));
    return ajusta;
  }
  // Each frame's drawing, and the room of one not yet drawn, at the scale:
  // the page keeps its scroll position from frame to frame.
  function dimensiona() {
    var e = escala();
    var desenhos = document.querySelectorAll(".quadro .desenho");
    for (var j = 0; j < desenhos.length; j++) {
      var svg = desenhos[j].querySelector("svg");
      [desenhos[j], svg].forEach(function (caixa) {
        if (!caixa) return;
        caixa.style.width = (dados.largura * e) + "px";
        caixa.style.height = (dados.altura * e) + "px";
      });
    }
  }
  // A frame's drawing, decompressed the first time it is shown.
  function desenha(quadro) {
    if (!quadro.dataset.svg) return Promise.resolve();
    var bytes = Uint8Array.from(atob(quadro.dataset.svg), function (c) { return c.charCodeAt(0); });
    delete quadro.dataset.svg;
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip")))
      .text().then(function (svg) {
        quadro.querySelector(".desenho").innerHTML = svg;
        dimensiona();
        if (legivel === null && !quadro.hidden) { mede(quadro.querySelector(".desenho svg")); dimensiona(); }
      });
  }
  // Where a node's box starts on the screen, from its drawing's corner:
  // each frame's drawing has a transform of its own, the same place on the
  // canvas other numbers in each.
  function lugar(g, origem) {
    var b = g.getBBox(), m = g.getScreenCTM();
    return [m.a * b.x + m.c * b.y + m.e - origem.left, m.b * b.x + m.d * b.y + m.f - origem.top];
  }
  // Where each node of a frame shown is, by its name (what it stands for).
  function lugares(quadro) {
    var vistos = {}, svg = quadro && !quadro.hidden && quadro.querySelector(".desenho svg");
    if (!svg) return vistos;
    var origem = svg.getBoundingClientRect();
    quadro.querySelectorAll(".desenho g.node").forEach(function (g) {
      vistos[g.querySelector("title").textContent] = lugar(g, origem);
    });
    return vistos;
  }
  // Each node that stood elsewhere in the frame shown before slides from
  // there to its place (a link whose place in its list's order changed),
  // the arrows fading in once it is there; nothing moves where the reader
  // asks for reduced motion.  The frame is marked data-desliza meanwhile.
  var SEGUNDOS = 0.45;
  function desliza(quadro, antes) {
    if (window.matchMedia("(prefers-reduced-motion: reduce)").matches) return;
    var movidos = [], origem = quadro.querySelector(".desenho svg").getBoundingClientRect();
    quadro.querySelectorAll(".desenho g.node").forEach(function (g) {
      var era = antes[g.querySelector("title").textContent];
      if (!era) return;
      // The distance on the screen, in the node's own units.
      var aqui = lugar(g, origem), m = g.parentNode.getScreenCTM();
      var dx = (era[0] - aqui[0]) / m.a, dy = (era[1] - aqui[1]) / m.d;
      if (Math.abs(dx) + Math.abs(dy) < 0.5) return;
      g.style.transition = "none";
      g.style.transform = "translate(" + dx + "px, " + dy + "px)";
      movidos.push(g);
    });
    if (!movidos.length) return;
    var arestas = quadro.querySelectorAll(".desenho g.edge");
    arestas.forEach(function (g) { g.style.transition = "none"; g.style.opacity = "0"; });
    quadro.dataset.desliza = "1";
    quadro.getBoundingClientRect();
    requestAnimationFrame(function () {
      movidos.forEach(function (g) {
        g.style.transition = "transform " + SEGUNDOS + "s ease-in-out";
        g.style.transform = "";
      });
      arestas.forEach(function (g) {
        g.style.transition = "opacity " + (SEGUNDOS / 2) + "s linear " + SEGUNDOS + "s";
        g.style.opacity = "";
      });
      setTimeout(function () { delete quadro.dataset.desliza; }, SEGUNDOS * 1500 + 100);
    });
  }
  function marca(classe, quadro) {
    var linhas = document.querySelectorAll(".linha." + classe);
    for (var j = 0; j < linhas.length; j++) linhas[j].classList.remove(classe);
    var fonte = quadro && quadro.dataset.fonte;
    var linha = quadro && document.getElementById(
      (fonte === "0" ? "" : "f" + fonte + "-") + "l" + quadro.dataset.linha);
    if (linha) linha.classList.add(classe);
    return linha;
  }
  function mostra(k) {
    var antes = lugares(quadros[actual]), pano = document.getElementById("quadros");
    var rolado = [pano.scrollLeft, pano.scrollTop];
    actual = Math.max(0, Math.min(dados.total - 1, k));
    var quadro = quadros[actual];
    var feito = desenha(quadro);
    for (var j = 0; j < quadros.length; j++) quadros[j].hidden = j !== actual;
    pano.scrollLeft = rolado[0];
    pano.scrollTop = rolado[1];
    feito.then(function () {
      if (quadro !== quadros[actual]) return;
      pano.scrollLeft = rolado[0];
      pano.scrollTop = rolado[1];
      desliza(quadro, antes);
    });
    // The source panel of the frame's file.
    var fonte = quadros[actual].dataset.fonte, fontes = document.querySelectorAll(".fonte");
    for (var j = 0; j < fontes.length; j++) fontes[j].hidden = fontes[j].dataset.fonte !== fonte;
    marca("corrida", actual > 0 ? quadros[actual - 1] : null);
    var linha = marca("actual", quadros[actual]);
    if (linha) linha.scrollIntoView({block: "nearest"});
    document.getElementById("contador").textContent = (actual + 1) + " / " + dados.total;
    barra.value = actual + 1;
    // The address is always the frame shown.
    if (location.hash !== "#passo=" + (actual + 1))
      history.replaceState(null, "", "#passo=" + (actual + 1));
    if (actual === dados.total - 1) para();
  }
  function para() {
    if (relogio !== null) clearInterval(relogio);
    relogio = null;
    document.getElementById("toca").textContent = "play";
  }
  function toca() {
    if (relogio !== null) { para(); return; }
    if (actual === dados.total - 1) mostra(0);
    var ritmo = parseFloat(document.getElementById("velocidade").value);
    relogio = setInterval(function () { mostra(actual + 1); }, 1000 / ritmo);
    document.getElementById("toca").textContent = "pause";
  }
  function doEndereco() {
    var m = /passo=(\d+)/.exec(location.hash);
    return m ? parseInt(m[1], 10) - 1 : 0;
  }
  var botoes = {primeiro: function () { mostra(0); }, anterior: function () { mostra(actual - 1); },
                seguinte: function () { mostra(actual + 1); },
                ultimo: function () { mostra(dados.total - 1); }, toca: toca,
                ajusta: function () { zoom = "ajusta"; dimensiona(); },
                legivel: function () { zoom = "legivel"; dimensiona(); },
                largura: function () { zoom = "largura"; dimensiona(); },
                inteiro: function () { zoom = "inteiro"; dimensiona(); }};
  Object.keys(botoes).forEach(function (nome) {
    var botao = document.getElementById(nome);
    // A click never leaves the button focused: a key pressed later is the
    // page's, never the button's again.
    botao.addEventListener("mousedown", function (e) { e.preventDefault(); });
    botao.addEventListener("click", function () { botao.blur(); botoes[nome](); });
  });
  barra.addEventListener("input", function () { para(); mostra(parseInt(barra.value, 10) - 1); });
  document.getElementById("velocidade").addEventListener("change", function (e) {
    e.target.blur();
    if (relogio !== null) { para(); toca(); }
  });
  document.addEventListener("keydown", function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    var teclas = {ArrowLeft: actual - 1, ArrowRight: actual + 1, Home: 0, End: dados.total - 1};
    if (e.key in teclas) { para(); mostra(teclas[e.key]); }
    else if (e.key === " ") toca();
    else if (e.key === "f") botoes.ajusta();
    else if (e.key === "r") botoes.legivel();
    else if (e.key === "w") botoes.largura();
    else if (e.key === "1") botoes.inteiro();
    else return;
    e.preventDefault();
    if (document.activeElement && document.activeElement !== document.body)
      document.activeElement.blur();
  });
  window.addEventListener("hashchange", function () { mostra(doEndereco()); });
  window.addEventListener("resize", dimensiona);
  mostra(doEndereco());
})();
