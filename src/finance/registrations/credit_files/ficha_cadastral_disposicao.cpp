/*
 * Works out what a credit file shows for a mode, a step and a reference kind, as plain data: no
 * widget is read or touched here. The entry function sends the selection modes to one builder and
 * the four record modes to one builder each, after adding the action area and the hint they share.
 * Step numbers are first turned into a kind of work, so the client's and the company's steps share
 * one layout code. The builders append names and tab indexes to a Disposicao, which the screen
 * carries out after hiding the listed panels. A panel or tab that a situation does not name
 * therefore stays hidden if the lists at the end contain it.
 */
#include "finance/registrations/credit_files/ficha_cadastral_disposicao.h"

namespace arv::cadastros {

namespace {

// These texts are objectNames that the screen looks up with findChild. A name that matches no
// widget is skipped silently, so a misspelling shows up only as a missing panel.
const QString kTabGeral = QStringLiteral("TABGERAL");
const QString kTabSocio = QStringLiteral("TABSOCIO");
const QString kTabRefSocio = QStringLiteral("TABREFSOCIO");
const QString kTabRefCli = QStringLiteral("TABREFCLI");
const QString kTabOutras = QStringLiteral("TABOUTRAS");
const QString kTabRefEmpresa = QStringLiteral("TABREFEMPRESA");

// The work of a step, the same on both files: the company steps are laid out
// like the client steps beside them.
enum class Trabalho {
    NovaReferencia,       // 67, 2243
    ManterReferencia,     // 68, 2244
    Consultar,            // 69, 2245
    NovoSocio,            // 1014, 2240
    ManterSocio,          // 1015, 2242 (and 2241 when a partner is shown)
    NovaRefSocio,         // 1016, 2246
    ManterRefSocio,       // 1017, 2248
    ConsultarRefSocio,    // 2247
    // Only company steps map to this value and to the one above it; the client table below has no
    // step for either.
    ConsultarSocio,       // 2241
    // Any step without work of its own. Each mode's builder then falls to its default, usually the
    // first page alone.
    Outro,
};

// The comparison is on the exact text, so "067" is not "67" and gives Outro. Each file knows only
// its own numbers: a client step asked of the company file also gives Outro.
Trabalho trabalho(Ficha f, QStringView passo)
{
    if (f == Ficha::Cliente) {
        if (passo == u"67") return Trabalho::NovaReferencia;
        if (passo == u"68") return Trabalho::ManterReferencia;
        if (passo == u"69") return Trabalho::Consultar;
        if (passo == u"1014") return Trabalho::NovoSocio;
        if (passo == u"1015") return Trabalho::ManterSocio;
        if (passo == u"1016") return Trabalho::NovaRefSocio;
        if (passo == u"1017") return Trabalho::ManterRefSocio;
        return Trabalho::Outro;
    }
    if (passo == u"2243") return Trabalho::NovaReferencia;
    if (passo == u"2244") return Trabalho::ManterReferencia;
    if (passo == u"2245") return Trabalho::Consultar;
    if (passo == u"2240") return Trabalho::NovoSocio;
    if (passo == u"2242") return Trabalho::ManterSocio;
    if (passo == u"2241") return Trabalho::ConsultarSocio;
    if (passo == u"2246") return Trabalho::NovaRefSocio;
    if (passo == u"2248") return Trabalho::ManterRefSocio;
    if (passo == u"2247") return Trabalho::ConsultarRefSocio;
    return Trabalho::Outro;
}

// A reference kind of the owner (client or company): its tabs and its panels.
struct TipoDono {
    // Pairs of tab set name and tab index. A kind of the "Outras" group needs two of them: the
    // third tab of TABREFCLI and its own tab inside TABOUTRAS.
    std::vector<std::pair<QString, int>> abas;
    // Empty for a client kind that is not recognised: its tab is turned on, but there is no panel
    // to show.
    QString painel; // the entry panel; its list is the same name + "_GRID"
    bool outras = false; // the client's "Outras" tab set is shown
};

// Every path returns a value, and comTipoDono dereferences the result without a test. A path added
// here that returns nothing would break it.
std::optional<TipoDono> tipoDono(Ficha f, QStringView tipo)
{
    if (f == Ficha::Empresa) {
        // The whole kind text must match, number and accents included, because it is compared as
        // CMBOPCAO shows it.
        if (tipo == u"2-BANCARIA")
            return TipoDono{{{kTabRefEmpresa, 0}}, QStringLiteral("FRAREFEMPRESA_BANCARIA"), false};
        if (tipo == u"1-COMERCIAL")
            return TipoDono{{{kTabRefEmpresa, 1}}, QStringLiteral("FRAREFEMPRESA_COMERCIAL"), false};
        // Any other company kind lands here, the empty text included, so the company file has a
        // panel in every case.
        return TipoDono{{{kTabRefEmpresa, 2}}, QStringLiteral("FRAREFEMPRESA_OUTROS"), false};
    }
    if (tipo == u"2-BANCARIA")
        return TipoDono{{{kTabRefCli, 0}}, QStringLiteral("FRAREFCLI_BANCARIA"), false};
    if (tipo == u"1-COMERCIAL")
        return TipoDono{{{kTabRefCli, 1}}, QStringLiteral("FRAREFCLI_COMERCIAL"), false};
    // For example, this kind turns on tab 2 of TABREFCLI and tab 0 of TABOUTRAS, and names
    // FRAREFCLI_ORGRESTRICAO as the entry panel.
    if (tipo == u"3-ORGÃO RESTRIÇÃO")
        return TipoDono{{{kTabRefCli, 2}, {kTabOutras, 0}}, QStringLiteral("FRAREFCLI_ORGRESTRICAO"), true};
    if (tipo == u"4-PARCEIROS")
        return TipoDono{{{kTabRefCli, 2}, {kTabOutras, 1}}, QStringLiteral("FRAREFCLI_PARCEIRO"), true};
    if (tipo == u"5-OUTRAS")
        return TipoDono{{{kTabRefCli, 2}, {kTabOutras, 2}}, QStringLiteral("FRAREFCLI_INFO"), true};
    return TipoDono{{{kTabRefCli, 2}}, QString(), false};
}

// The partner reference kinds: bank and commercial on both files, restriction
// bodies on the client's only.
struct TipoSocio {
    // The index of the kind's tab in TABREFSOCIO.
    int aba = 0;
    QString painel;
};

// Unlike tipoDono, an unknown or empty kind gives nothing here, and comTipoSocio then adds no
// reference page at all.
std::optional<TipoSocio> tipoSocio(Ficha f, QStringView tipo)
{
    if (tipo == u"2-BANCARIA")
        return TipoSocio{0, QStringLiteral("FRAREFSOCIO_BANCARIA")};
    if (tipo == u"1-COMERCIAL")
        return TipoSocio{1, QStringLiteral("FRAREFSOCIO_COMERCIAL")};
    // The file is tested as well as the text, because the restriction panels are listed for the
    // client file only; on the company file this kind counts as unknown.
    if (f == Ficha::Cliente && tipo == u"3-ORGÃO RESTRIÇÃO")
        return TipoSocio{2, QStringLiteral("FRAREFSOCIO_ORGRSTR")};
    return std::nullopt;
}

QString tabRefDono(Ficha f)
{
    return f == Ficha::Cliente ? kTabRefCli : kTabRefEmpresa;
}

// The owner's reference kind on its tab set: its list ("SEL") or its entry panel.
void comTipoDono(Disposicao &d, Ficha f, QStringView tipo, bool lista, bool entradaIncluir)
{
    const std::optional<TipoDono> t = tipoDono(f, tipo);
    // The tab set is shown for any kind, even one without a panel.
    d.mostrar << tabRefDono(f);
    for (const auto &aba : t->abas)
        d.abas.push_back(aba);
    // The same base name serves both uses. A client's "1-COMERCIAL" gives FRAREFCLI_COMERCIAL_GRID
    // when lista is true, and FRAREFCLI_COMERCIAL, also enabled, when it is false.
    if (!t->painel.isEmpty()) {
        const QString painel = lista ? t->painel + QStringLiteral("_GRID") : t->painel;
        d.mostrar << painel;
        if (!lista)
            d.habilitar << painel;
    }
    // The client's "Outras" set shows for its three kinds, and (without a tab)
    // for an unknown kind except while a reference is entered.
    if (f == Ficha::Cliente && (t->outras || !entradaIncluir))
        d.mostrar << kTabOutras;
    // The tabs turned on are also the ones brought forward. The callers append the page of
    // TABGERAL afterwards, since this function does not know which one they want.
    for (const auto &aba : t->abas)
        d.atuais.push_back(aba);
}

void comTipoSocio(Disposicao &d, Ficha f, QStringView tipo, bool lista, bool atualEscolhido)
{
    const std::optional<TipoSocio> t = tipoSocio(f, tipo);
    if (!t)
        return;
    // Tab 2 of TABSOCIO holds the partner's references. socioExibido turns on only tabs 0 and 1,
    // so this page appears just when the kind is known.
    d.abas.push_back({kTabSocio, 2});
    d.atuais.push_back({kTabSocio, 2});
    d.mostrar << kTabRefSocio;
    d.abas.push_back({kTabRefSocio, t->aba});
    const QString painel = lista ? t->painel + QStringLiteral("_GRID") : t->painel;
    d.mostrar << painel;
    // The list is enabled here as well as the entry panel, while comTipoDono enables the entry
    // panel alone.
    d.habilitar << painel;
    if (atualEscolhido)
        d.atuais.push_back({kTabRefSocio, t->aba});
}

// The partner shown for work, with its data and address panels closed to edits.
void socioExibido(Disposicao &d)
{
    d.mostrar << QStringLiteral("CMBSEL") << kTabGeral << QStringLiteral("FRARAZAOSOCIAL") << kTabSocio
              << QStringLiteral("FRADADOS_SOCIO") << QStringLiteral("FRAENDERECO_PRINCIPAL")
              << QStringLiteral("FRAENDERECO_PRINCIPAL_CAD");
    // Disabling is needed because the reset changes visibility only: panels opened by an earlier
    // change of a partner would otherwise still accept typing.
    d.desabilitar << QStringLiteral("FRADADOS_SOCIO") << QStringLiteral("FRAENDERECO_PRINCIPAL");
    // The pages are turned on but none is chosen, so each caller adds its own current tabs.
    d.abas.insert(d.abas.end(), {{kTabGeral, 0}, {kTabGeral, 1}, {kTabSocio, 0}, {kTabSocio, 1}});
}

// Two layouts share this function. "INICIAR" and "INFORMAR" show an empty grid and a hint, while
// the other three modes show the search frame and leave the hint hidden.
void selecao(Disposicao &d, Ficha f, QStringView modo, QStringView passo)
{
    const Trabalho w = trabalho(f, passo);
    d.selecao = true;
    if (modo == u"INICIAR" || modo == u"INFORMAR") {
        // The selection grid shows empty under its headings; its search frame stays hidden.
        d.mostrar << QStringLiteral("FRAOPCAO") << QStringLiteral("CMBSEL") << QStringLiteral("GRIDDADOS");
        d.habilitar << QStringLiteral("FRAOPCAO") << QStringLiteral("CMBSEL");
        d.dicaVisivel = true;
        d.gradeSelecao = true;
        // The first mode ends before the kind combo is added, so the combo stays hidden until a
        // step has been chosen.
        if (modo == u"INICIAR") {
            d.dica = QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
            return;
        }
        // The kind is asked for first in this mode. Choosing one runs CmbOpcao_Click, which
        // restarts the screen in "NOVO" for the reference steps.
        d.mostrar << QStringLiteral("CMBOPCAO");
        d.habilitar << QStringLiteral("CMBOPCAO");
        // A step outside these tests leaves the hint unset, and the label then keeps the text it
        // had. Client steps 1016 and 1017 are such cases.
        if (w == Trabalho::NovaReferencia)
            d.dica = QStringLiteral("SELECIONE UMA DAS OPÇOES DE CADASTRO DE REFERENCIA");
        else if (w == Trabalho::ManterReferencia || (f == Ficha::Empresa && (w == Trabalho::ManterRefSocio
                                                                          || w == Trabalho::ConsultarRefSocio)))
            d.dica = QStringLiteral("SELECIONE UMA DAS OPÇOES DE REFERENCIA PARA EXECUTAR A MANUTENÇÃO DO REGISTRO A "
                                    "SER SELECIONADO");
        return;
    }
    // "REPARAR", "CONSULTAR", "NOVO": the search frame and its grid.
    d.mostrar << QStringLiteral("FRAOPCAO") << QStringLiteral("CMBSEL") << QStringLiteral("FRAGRID")
              << QStringLiteral("GRIDDADOS");
    d.habilitar << QStringLiteral("CMBSEL");
    d.gradeSelecao = true;
    // The steps whose search keeps the kind combo in view. The two files differ: company step 2246
    // shows it here, client step 1016 does not.
    const bool comTipo = w == Trabalho::NovaReferencia || w == Trabalho::ManterReferencia
                         || w == Trabalho::ManterRefSocio
                         || (f == Ficha::Empresa && (w == Trabalho::NovaRefSocio || w == Trabalho::ConsultarRefSocio));
    if (comTipo) {
        d.mostrar << QStringLiteral("CMBOPCAO");
        d.habilitar << QStringLiteral("CMBOPCAO");
    }
}

// Lays out the screen once an owner is chosen. Steps that enter something new pass straight on to
// "INCLUIR"; the others show the partner list, the owner's references, or both.
void modoSel(Disposicao &d, Ficha f, QStringView passo, QStringView tipo)
{
    d.mostrar << kTabGeral;
    d.abas.push_back({kTabGeral, 0});
    const Trabalho w = trabalho(f, passo);
    // The client file reads its first step as a number ("067" is 67); the company file compares text.
    const bool nova = w == Trabalho::NovoSocio || w == Trabalho::NovaReferencia
                      || (f == Ficha::Cliente && passo.toInt() == 67);
    // Only page 0 of TABGERAL has been added so far. With redesenhar set, the screen restarts in
    // "INCLUIR" and modoIncluir builds the real layout. A client step "067" gets here through the
    // number test, although trabalho gives Outro for it.
    if (nova) {
        d.modoSeguinte = QStringLiteral("INCLUIR");
        d.redesenhar = true;
        return;
    }
    // The common start of four hints; it ends in a space because the rest is joined directly to
    // it.
    const QString selecionar = QStringLiteral("DE UM DUPLO CLICK NA GRIDSOCIO PARA SELECIONAR O SOCIO QUE DESEJA ");
    switch (w) {
    case Trabalho::ManterReferencia:
        d.dica = QStringLiteral("TECLE SOBRE A REFERENCIA QUE DESEJA ALTERAR E SIGA A TELA DE AJUDA");
        d.mostrar << QStringLiteral("CMBOPCAO") << QStringLiteral("FRARAZAOSOCIAL") << QStringLiteral("GRIDSOCIO");
        d.abas.insert(d.abas.end(), {{kTabGeral, 1}, {kTabGeral, 2}});
        // The list panel is asked for, not the entry panel. The last argument is false, so an
        // unknown client kind still shows TABOUTRAS.
        comTipoDono(d, f, tipo, true, false);
        d.atuais.push_back({kTabGeral, 0});
        break;
    case Trabalho::Consultar:
        d.dica = QStringLiteral("TECLE SOBRE O SOCIO PARA MAIS DETALHES ,TECLE SOBRE AS REFERENCIAS PARA MAIS DETALHES");
        d.mostrar << QStringLiteral("FRARAZAOSOCIAL") << QStringLiteral("GRIDSOCIO") << tabRefDono(f);
        d.abas.insert(d.abas.end(), {{kTabGeral, 1}, {kTabGeral, 2}});
        // Consultation turns on all three reference tabs at once instead of one kind's, and for
        // the client the three tabs of TABOUTRAS too. No current tab is chosen in this case.
        for (int i = 0; i < 3; ++i)
            d.abas.push_back({tabRefDono(f), i});
        if (f == Ficha::Cliente) {
            d.mostrar << QStringLiteral("FRAREFCLI_BANCARIA_GRID") << QStringLiteral("FRAREFCLI_COMERCIAL_GRID")
                      << kTabOutras << QStringLiteral("FRAREFCLI_ORGRESTRICAO_GRID")
                      << QStringLiteral("FRAREFCLI_PARCEIRO_GRID") << QStringLiteral("FRAREFCLI_INFO_GRID");
            for (int i = 0; i < 3; ++i)
                d.abas.push_back({kTabOutras, i});
        } else {
            d.mostrar << QStringLiteral("FRAREFEMPRESA_BANCARIA_GRID") << QStringLiteral("FRAREFEMPRESA_COMERCIAL_GRID")
                      << QStringLiteral("FRAREFEMPRESA_OUTROS_GRID");
        }
        break;
    case Trabalho::ManterSocio:
    case Trabalho::NovaRefSocio:
    case Trabalho::ManterRefSocio:
    case Trabalho::ConsultarRefSocio:
        if (w == Trabalho::ManterSocio)
            d.dica = selecionar + QStringLiteral("ALTERAR OS DADOS DO CADASTRO");
        else if (w == Trabalho::NovaRefSocio)
            d.dica = selecionar + QStringLiteral("CADASTRAR A SUA REFERENCIA");
        else if (w == Trabalho::ConsultarRefSocio)
            d.dica = selecionar + QStringLiteral("EFETUAR A CONSULTA DE SUA REFERENCIA");
        else
            d.dica = selecionar + QStringLiteral("EFETUAR A MANUTENÇÃO DE SUA REFERENCIA");
        // Changing a partner involves no reference kind, so only the three partner reference steps
        // show the combo.
        if (w != Trabalho::ManterSocio)
            d.mostrar << QStringLiteral("CMBOPCAO");
        d.mostrar << QStringLiteral("CMBSEL") << QStringLiteral("FRARAZAOSOCIAL") << QStringLiteral("GRIDSOCIO");
        // The grid must be enabled again by name: modoAlterar disables it while a reference is
        // changed, and the reset does not undo that.
        d.habilitar << QStringLiteral("GRIDSOCIO");
        d.abas.push_back({kTabGeral, 1});
        d.atuais.push_back({kTabGeral, 0});
        break;
    default: break;
    }
}

// Lays out the screen for a picked partner. The partner's own data stays closed in every branch;
// only the reference panel of the chosen kind is opened.
void modoSelSocio(Disposicao &d, Ficha f, QStringView passo, QStringView tipo)
{
    const Trabalho w = trabalho(f, passo);
    switch (w) {
    case Trabalho::ManterSocio:
    case Trabalho::ConsultarSocio:
        socioExibido(d);
        // The partner tab set is put on its data tab, while TABGERAL stays on its first page.
        d.atuais.insert(d.atuais.end(), {{kTabSocio, 0}, {kTabGeral, 0}});
        break;
    case Trabalho::NovaRefSocio:
        // The reference steps choose only the pages of a partner kind: without
        // one the partner's tab set stays on the page it was on.
        socioExibido(d);
        d.mostrar << QStringLiteral("CMBOPCAO");
        // A new reference needs the entry panel, so lista is false here; the maintenance and
        // consultation below pass true and get the "_GRID" panel.
        comTipoSocio(d, f, tipo, false, true);
        d.atuais.push_back({kTabGeral, 0});
        // redesenhar stays false, so this layout remains on screen and only the mode text moves on
        // to "INCLUIR". A restart would lay out modoIncluir, which has no partner panels for this
        // step.
        d.modoSeguinte = QStringLiteral("INCLUIR");
        break;
    case Trabalho::ManterRefSocio:
    case Trabalho::ConsultarRefSocio:
        socioExibido(d);
        d.mostrar << QStringLiteral("CMBOPCAO");
        comTipoSocio(d, f, tipo, true, true);
        d.atuais.push_back({kTabGeral, 0});
        break;
    default: d.atuais.push_back({kTabGeral, 0}); break;
    }
}

void modoIncluir(Disposicao &d, Ficha f, QStringView passo, QStringView tipo)
{
    d.mostrar << kTabGeral << QStringLiteral("FRARAZAOSOCIAL");
    d.abas.push_back({kTabGeral, 0});
    const Trabalho w = trabalho(f, passo);
    if (w == Trabalho::NovaReferencia) {
        d.dica = QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO DAS REFERENCIAS DO ")
                 + (f == Ficha::Cliente ? QStringLiteral("CLIENTE") : QStringLiteral("EMPRESA"));
        d.mostrar << QStringLiteral("CMBSEL") << QStringLiteral("CMBOPCAO");
        // Page 2 of TABGERAL carries the owner's references; it must be turned on before the panel
        // added below can be seen.
        d.abas.push_back({kTabGeral, 2});
        // The last argument is true, so for an unknown client kind TABOUTRAS stays hidden while a
        // reference is entered.
        comTipoDono(d, f, tipo, false, true);
        // The client file ends on its first page; the company file, which sets
        // no page of its own there, brings the entry panel's page forward.
        d.atuais.push_back({kTabGeral, f == Ficha::Cliente ? 0 : 2});
    } else if (w == Trabalho::NovoSocio) {
        d.dica = QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO DO SOCIO");
        d.mostrar << kTabSocio << QStringLiteral("FRADADOS_SOCIO") << QStringLiteral("FRAENDERECO_PRINCIPAL")
                  << QStringLiteral("FRAENDERECO_PRINCIPAL_AJUDA");
        // A new partner is typed into these panels, which socioExibido may have disabled for a
        // partner shown before.
        d.habilitar << QStringLiteral("FRADADOS_SOCIO") << QStringLiteral("FRAENDERECO_PRINCIPAL");
        d.abas.insert(d.abas.end(), {{kTabGeral, 1}, {kTabSocio, 0}, {kTabSocio, 1}});
        // The partner's page comes forward, on its data tab.
        d.atuais.insert(d.atuais.end(), {{kTabSocio, 0}, {kTabGeral, 1}});
    } else {
        // Other steps get page 0 alone, without a new hint.
        d.atuais.push_back({kTabGeral, 0});
    }
}

// Opens for editing what was shown closed before. A step outside the three branches shows TABGERAL
// with none of its tabs turned on.
void modoAlterar(Disposicao &d, Ficha f, QStringView passo, QStringView tipo)
{
    d.mostrar << kTabGeral;
    const Trabalho w = trabalho(f, passo);
    if (w == Trabalho::ManterReferencia) {
        d.dica = QStringLiteral("ALTERE OS DADOS DA REFERENCIA  E TECLE SALVAR PARA FINALIZAR O PROCESSO");
        d.mostrar << QStringLiteral("CMBOPCAO") << QStringLiteral("FRARAZAOSOCIAL") << QStringLiteral("GRIDSOCIO");
        // The partner list stays in view but takes no clicks, so another partner cannot be picked
        // in the middle of a reference change.
        d.desabilitar << QStringLiteral("GRIDSOCIO");
        d.abas.insert(d.abas.end(), {{kTabGeral, 0}, {kTabGeral, 1}, {kTabGeral, 2}});
        comTipoDono(d, f, tipo, false, false);
        d.atuais.push_back({kTabGeral, 0});
    } else if (w == Trabalho::ManterSocio) {
        d.dica = QStringLiteral("ALTERE OS DADOS DO SOCIO QUE DESEJA E TECLE SALVAR");
        d.mostrar << QStringLiteral("FRARAZAOSOCIAL") << kTabSocio << QStringLiteral("FRADADOS_SOCIO")
                  << QStringLiteral("FRAENDERECO_PRINCIPAL") << QStringLiteral("FRAENDERECO_PRINCIPAL_CAD");
        // These undo the disabling done by socioExibido when the partner was picked.
        d.habilitar << QStringLiteral("FRADADOS_SOCIO") << QStringLiteral("FRAENDERECO_PRINCIPAL")
                    << QStringLiteral("FRAENDERECO_PRINCIPAL_CAD");
        d.abas.insert(d.abas.end(), {{kTabGeral, 0}, {kTabGeral, 1}, {kTabSocio, 0}, {kTabSocio, 1}});
        // The partner being changed comes forward, on its data tab.
        d.atuais.insert(d.atuais.end(), {{kTabSocio, 0}, {kTabGeral, 1}});
    } else if (w == Trabalho::ManterRefSocio) {
        // The partner's data stays closed here; comTipoSocio enables just the reference entry
        // panel.
        socioExibido(d);
        d.mostrar << QStringLiteral("CMBOPCAO");
        comTipoSocio(d, f, tipo, false, true);
        d.atuais.push_back({kTabGeral, 1});
    }
}

} // namespace

// The mode is compared as exact text. Reads nothing but its arguments, so the same four values
// give the same layout every time.
Disposicao disposicao(Ficha f, QStringView modo, QStringView passo, QStringView tipo)
{
    Disposicao d;
    if (modo == u"INICIAR" || modo == u"INFORMAR" || modo == u"REPARAR" || modo == u"CONSULTAR" || modo == u"NOVO") {
        selecao(d, f, modo, passo);
        return d;
    }
    const bool registro = modo == u"SEL" || modo == u"SEL_SOCIO" || modo == u"INCLUIR" || modo == u"ALTERAR";
    // Everything is still false or empty at this point, so applying the result only hides things.
    if (!registro)
        return d;
    d.registro = true;
    d.dicaVisivel = true;
    d.mostrar << QStringLiteral("FRAOPCAO");
    // The action area stays visible but locked while a record is in work, so the step cannot be
    // switched half way.
    d.desabilitar << QStringLiteral("FRAOPCAO");
    if (modo == u"SEL")
        modoSel(d, f, passo, tipo);
    else if (modo == u"SEL_SOCIO")
        modoSelSocio(d, f, passo, tipo);
    else if (modo == u"INCLUIR")
        modoIncluir(d, f, passo, tipo);
    else
        modoAlterar(d, f, passo, tipo);
    return d;
}

// A panel that a layout shows must be listed here to disappear again in the next situation. Some
// names, such as GRIDREFSOCIO and LBLMindIE, are only hidden: no layout above shows them. The
// lists are built on the first call from the constants at the top, so they must not be asked for
// during static initialisation.
const QStringList &paineisDaFicha(Ficha f)
{
    static const QStringList comuns = {
        QStringLiteral("FRAOPCAO"),       QStringLiteral("FRAGRID"),        QStringLiteral("CMBOPCAO"),
        QStringLiteral("LBLAJUDA"),       QStringLiteral("GRIDDADOS"),      kTabGeral,
        QStringLiteral("LBLMindIE"),      QStringLiteral("CMBINDICADORIE"), QStringLiteral("GRIDSOCIO"),
        kTabSocio,                        QStringLiteral("FRADADOS_SOCIO"), QStringLiteral("FRAENDERECO_PRINCIPAL"),
        QStringLiteral("FRAENDERECO_PRINCIPAL_AJUDA"), QStringLiteral("FRAENDERECO_PRINCIPAL_CAD"),
        kTabRefSocio,                     QStringLiteral("GRIDREFSOCIO"),   QStringLiteral("FRAREFSOCIO_BANCARIA"),
        QStringLiteral("FRAREFSOCIO_BANCARIA_GRID"), QStringLiteral("FRAREFSOCIO_COMERCIAL"),
        QStringLiteral("FRAREFSOCIO_COMERCIAL_GRID"),
    };
    // The client adds the restriction panels of its partners and the TABOUTRAS group, which the
    // company file does not have.
    static const QStringList cliente = comuns + QStringList{
        QStringLiteral("FRAREFSOCIO_ORGRSTR"), QStringLiteral("FRAREFSOCIO_ORGRSTR_GRID"), kTabRefCli,
        QStringLiteral("FRAREFCLI_BANCARIA"), QStringLiteral("FRAREFCLI_BANCARIA_GRID"),
        QStringLiteral("FRAREFCLI_COMERCIAL"), QStringLiteral("FRAREFCLI_COMERCIAL_GRID"), kTabOutras,
        QStringLiteral("FRAREFCLI_ORGRESTRICAO"), QStringLiteral("FRAREFCLI_ORGRESTRICAO_GRID"),
        QStringLiteral("FRAREFCLI_PARCEIRO"), QStringLiteral("FRAREFCLI_PARCEIRO_GRID"),
        QStringLiteral("FRAREFCLI_INFO"), QStringLiteral("FRAREFCLI_INFO_GRID"),
    };
    static const QStringList empresa = comuns + QStringList{
        kTabRefEmpresa, QStringLiteral("FRAREFEMPRESA_BANCARIA"), QStringLiteral("FRAREFEMPRESA_BANCARIA_GRID"),
        QStringLiteral("FRAREFEMPRESA_COMERCIAL"), QStringLiteral("FRAREFEMPRESA_COMERCIAL_GRID"),
        QStringLiteral("FRAREFEMPRESA_OUTROS"), QStringLiteral("FRAREFEMPRESA_OUTROS_GRID"),
    };
    return f == Ficha::Cliente ? cliente : empresa;
}

// The tab sets whose tabs are all turned off before a layout turns on its own. A set left out
// would keep tabs from the situation before.
const QStringList &abasDaFicha(Ficha f)
{
    static const QStringList cliente = {kTabGeral, kTabSocio, kTabRefSocio, kTabRefCli, kTabOutras};
    static const QStringList empresa = {kTabGeral, kTabSocio, kTabRefSocio, kTabRefEmpresa};
    return f == Ficha::Cliente ? cliente : empresa;
}

} // namespace arv::cadastros
