(function () {
  var dados = {{dados}};
  var quadros = document.querySelectorAll(".quadro");
  var barra = document.getElementById("barra");
  // The zoom: the whole frame within the window (ajusta), its width
  // within it (largura: a tall film read down the page), or full size.
  var actual = 0, zoom = "ajusta", relogio = null;
  // Every frame is drawn on the film's one canvas: one scale for all.
  function escala() {
    if (zoom === "inteiro") return 1;
    var caixa = document.getElementById("quadros").getBoundingClientRect();
    var largura = window.innerWidth - caixa.left - 16;
    var altura = window.innerHeight - caixa.top - 88;
    if (zoom === "largura") return Math.min(1, largura / dados.largura);
    return Math.min(1, largura / dados.largura, altura / dados.altura);
  }
  function dimensiona() {
    var e = escala();
    var svgs = document.querySelectorAll(".quadro .desenho svg");
    for (var j = 0; j < svgs.length; j++) {
      svgs[j].style.width = (dados.largura * e) + "px";
      svgs[j].style.height = (dados.altura * e) + "px";
    }
  }
  function desenha(quadro) {
    if (!quadro.dataset.svg) return;
    var bytes = Uint8Array.from(atob(quadro.dataset.svg), function (c) { return c.charCodeAt(0); });
    delete quadro.dataset.svg;
    new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip")))
      .text().then(function (svg) { quadro.querySelector(".desenho").innerHTML = svg; dimensiona(); });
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
    actual = Math.max(0, Math.min(dados.total - 1, k));
    desenha(quadros[actual]);
    for (var j = 0; j < quadros.length; j++) quadros[j].hidden = j !== actual;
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
