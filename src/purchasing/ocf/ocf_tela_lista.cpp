// The list of orders awaiting finance, its filters and the row pick.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/records/consultas_ordens.h"
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <limits>

namespace arv::compras {

namespace {

using A = ui::Grade::Alinhamento;

constexpr std::array<ui::Grade::Cabecalho, 18> kColunasLista{{
    {u"ITEM", 600, A::CentroCentro},
    {u"NR OCF", 900, A::CentroCentro},
    {u"ORDEM COMPRA", 1500, A::CentroCentro},
    {u"RAZAO SOCIAL", 4500, A::EsquerdaCentro},
    {u"CRS", 800, A::CentroCentro},
    {u"VALIDADE", 1200, A::CentroCentro},
    {u"VALOR", 1200, A::CentroCentro},
    {u"MOEDA", 1200, A::CentroCentro},
    {u"CFMO", 1200, A::CentroCentro},
    {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"EMISSÃO", 1200, A::CentroCentro},
    {u"CENTRO DE CUSTO", 2000, A::EsquerdaCentro},
    {u"GASTO", 2000, A::EsquerdaCentro},
    {u"TIPO DE DESPESA", 3000, A::EsquerdaCentro},
    {u"NR PCFOR", 1000, A::CentroCentro},
    {u"STATUS", 10000, A::EsquerdaCentro},
}};

using grades::cambio;

QString celulaData(const db::Linha &l, QStringView coluna)
{
    return grades::data(l, coluna);
}

QString celulaDinheiro(const db::Linha &l, QStringView coluna)
{
    return grades::dinheiro(l, coluna);
}

std::optional<qint32> codigo(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(n);
}

} // namespace


FiltrosOcf FINANCEIRO_FRMORDEMDECOMPRA_OCF::filtros() const
{
    FiltrosOcf f;
    const partes::ParteFiltro parte = partes::parteDoFiltro(*PAINEL, true);
    f.idtRS = parte.idtRS;
    f.crs = parte.crs;
    // A list item whose text no row bears any more gave code 0: it still narrows,
    // to nothing, as the item shown asks, never to every order.
    if (CMBEMPRESA->currentText() != u"TODAS")
        f.ce = codigo(LBLCE);
    f.idtOcf = codigo(LBLIDtOCF);
    f.nrOcf = codigo(LBLNR_OCF);
    // The box takes up to ten digits: a number past any code, or text pasted in
    // that is no number, still narrows, to nothing, never to every order.
    const QString pcfor = TXTNR_PCFOR->text().trimmed();
    if (!pcfor.isEmpty()) {
        bool numero = false;
        const qint64 nrPcfor = pcfor.toLongLong(&numero);
        f.nrPcfor = numero ? nrPcfor : -1;
    }
    const QString valor = TXTVALOR->text().trimmed();
    if (!valor.isEmpty()) {
        f.valor = texto::Dinheiro::doBrasil(valor);
        // A third decimal is a number all the same: no order holds it, so it finds none.
        f.valorSemOrdem = texto::Dinheiro::doBrasilSoArredondado(valor);
    }
    const cadastros::EscolhaOperacao &pg = OPFI->escolha();
    if (pg.fOPFI)
        f.fOpfi = pg.fOPFI;
    if (pg.OPFI)
        f.opfi = pg.OPFI;
    f.ccc = codigo(LBLCCC->text());
    f.tpd = codigo(LBLTPD->text());
    f.cgd = codigo(LBLcGD->text());
    f.datas = entradasDatas();
    const QString ordem = CMBORDENAR->currentText();
    f.ordem = ordem == u"Nr Ordem Compra" ? FiltrosOcf::Ordem::Numero
            : ordem == u"Razão Social"    ? FiltrosOcf::Ordem::Parte
            : ordem == u"Data de Emissão" ? FiltrosOcf::Ordem::Emissao
                                          : FiltrosOcf::Ordem::Nenhuma;
    return f;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDFIN_OCF()
{
    // The layout and the load each fail under their own tag.
    guardar(QStringLiteral("F-0192-00007"), QStringLiteral("AJUSTAR_GRIDFIN_OCF"),
            [this] { GRIDDADOS->montarDeNovo(kColunasLista); });
    guardar(QStringLiteral("F-0192-00008"), QStringLiteral("CARREGAR_GRIDFIN_OCF"), [this] { carregarLista(); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::carregarLista()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = listarAguardando(c, filtros(), sessao().data);
    c.fechar();
    TABGERAL->setCurrentWidget(TABLIBERAR);
    if (r.vazio()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
        LBLITENSELECIONADOS->hide();
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        linhas.push_back({QString::number(i + 1), l.texto(u"NR_OCF"), l.texto(u"OCF"), l.texto(u"RAZAO_SOCIAL"),
                          l.texto(u"CRS"), celulaData(l, u"DT_VALOC"), celulaDinheiro(l, u"vOCF"), l.texto(u"MOEDA_ORIGINAL"),
                          cambio(l, u"CFMO"), l.texto(u"TIPO_OPFI"), l.texto(u"FORMA_OPFI"),
                          l.texto(u"OPERACAO_FINANCEIRA"), celulaData(l, u"DT_EM"), l.texto(u"CENTRO_CUSTO"),
                          l.texto(u"NOME_GASTO"), l.texto(u"NOME_DESPCOD"), l.texto(u"NR_PCFOR"),
                          l.texto(u"STATUS")});
    }
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
    GRIDDADOS->show();
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(r.linhas())
                                 + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    LBLNROCF->setText(GRIDDADOS->texto(linha, 1));
    reiniciarEm(ui::modo::SEL);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTPESQUISAR_Click()
{
    // The number box is read as it stands, also when the focus never left it.
    if (TXTOCF->text().trimmed() != ocfLido_)
        guardar(QStringLiteral("D147092"), QStringLiteral("TXTOCF_LostFocus"), [this] { TXTOCF_LostFocus(); });
    if (!consistir())
        return;
    if (!CMBDATA->currentText().isEmpty()) {
        // The date check keeps its own tag; after a failure in it nothing more runs.
        std::optional<ui::Inconsistencia> falha;
        bool checada = false;
        guardar(QStringLiteral("F518050"), QStringLiteral("CONSISTE_TEMPO"), [this, &falha, &checada] {
            falha = consistirDatas(this);
            checada = true;
        });
        if (!checada)
            return;
        if (falha) {
            if (falha->controle)
                falha->controle->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // An amount that is no amount is told, not searched as nothing.
    const QString valor = TXTVALOR->text().trimmed();
    if (!valor.isEmpty() && !texto::Dinheiro::doBrasil(valor, texto::Arredondamento::MetadeParaCima)) {
        ui::MSG(QStringLiteral("VALOR INVÁLIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"), QString(), this);
        TXTVALOR->setFocus(Qt::OtherFocusReason);
        return;
    }
    CARREGAR_GRIDFIN_OCF();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::MOSTRAR_BTPESQUISAR()
{
    BTPESQUISAR->show();
}

// Enter shows the search button; "," and "." never enter, nor anything but digits
// in the number, and no more than an order number can hold.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCF::TXTOCF_KeyPress(QKeyEvent *k)
{
    const int tecla = ui::eventos::codigoTecla(k);
    if (tecla == 13) {
        MOSTRAR_BTPESQUISAR();
        return true;
    }
    if (k->text().isEmpty() || !k->text().at(0).isPrint())
        return false;
    if (k->text() == u"," || k->text() == u".")
        return true;
    if (!OPTNR_OCF->isChecked())
        return false;
    if (!k->text().at(0).isDigit())
        return true;
    QString depois = TXTOCF->text();
    depois.insert(TXTOCF->cursorPosition(), k->text());
    if (TXTOCF->hasSelectedText())
        depois = TXTOCF->text().left(TXTOCF->selectionStart()) + k->text()
               + TXTOCF->text().mid(TXTOCF->selectionStart() + TXTOCF->selectedText().size());
    return !codigo(depois).has_value() || depois.toLongLong() > std::numeric_limits<qint32>::max();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CMBTIPO_OCF_Click()
{
    if (CMBTIPO_OCF->currentText().isEmpty())
        return;
    LBLIDtOCF = QString::number(
        db::OBTER_CODIGO(CMBTIPO_OCF->currentText(), QStringLiteral("FIN_OCF_IDTIPO"), QStringLiteral("TIPO_OCF"),
                         QStringLiteral("IDtOCF")));
    MOSTRAR_BTPESQUISAR();
}

// The order number, or the order's text number looked up, then checked for the
// step: an order the step may not take is told and narrows nothing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF::TXTOCF_LostFocus()
{
    const QString t = TXTOCF->text().trimmed();
    if (t.isEmpty()) {
        // The box emptied by hand gives its order up: no search narrows by a
        // number the screen no longer shows.
        LBLNR_OCF.clear();
        ocfLido_.clear();
        return;
    }
    ocfLido_ = t;
    qint32 nr = 0;
    if (OPTOCF->isChecked()) {
        nr = static_cast<qint32>(db::OBTER_NR_OCF(t));
    } else {
        // Text that is no order number (pasted) is no order.
        nr = codigo(t).value_or(0);
    }
    LBLNR_OCF = QString::number(nr);
    if (!ui::aceitar(verificacoes::CONSISTIR_STATUS_OCF(nr, PSE.value_or(0)), this))
        LBLNR_OCF.clear();
    MOSTRAR_BTPESQUISAR();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::ligarFiltros()
{
    // The captions by their names: most are no members of the screen.
    auto rotuloDe = [this](const char *objeto) { return findChild<QLabel *>(QString::fromLatin1(objeto)); };
    auto codigoDe = [](QComboBox *c, const char *tabela, const char *coluna, const char *chave) {
        return QString::number(db::OBTER_CODIGO(c->currentText(), QString::fromLatin1(tabela),
                                                QString::fromLatin1(coluna), QString::fromLatin1(chave)));
    };

    // Party: suppliers only; a head office opens the branch picker, which hands nothing back here.
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima()},
                                                     {P::CMBRAZAOSOCIAL_Click, "F518029"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F518030", {}, true},
                                                     {P::LBLMTIPORAZAO_Click, "F518028", {}, true}},
                                       .atualizar = [this] { MOSTRAR_BTPESQUISAR(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // Typed keys would pick items of these lists: they are chosen with the mouse.
    auto semTeclas = [this](QComboBox *c, const char *etiqueta, const char *nome) {
        aoTecla(c, etiqueta, QString::fromLatin1(nome), [](QKeyEvent *k) { return !k->text().isEmpty(); });
    };
    semTeclas(PAINEL->CMBTIPORAZAO, "F518027", "CMBTIPORAZAO_KeyPress");
    semTeclas(CMBNOME_GASTO, "F518139", "CMBNOME_GASTO_KeyPress");
    semTeclas(CMBNOME_DESPCOD, "F518110", "CMBNOME_DESPCOD_KeyPress");

    // Order kind and number. The type caption empties the type; switching the kind
    // of number, or the number's caption, gives up the number found before: no
    // filter stays that the screen no longer shows.
    aoEscolher(CMBTIPO_OCF, "F237090", "CMBTIPO_OCF_Click", [this] { CMBTIPO_OCF_Click(); });
    aoRotulo(rotuloDe("LBLMTIPO_OCF"), "F248095", "LBLMTIPO_OCF_Click", [this] {
        CMBTIPO_OCF->setCurrentIndex(-1);
        LBLIDtOCF.clear();
        CMBTIPO_OCF->setFocus(Qt::OtherFocusReason);
        MOSTRAR_BTPESQUISAR();
    });
    auto opcao = [this](QRadioButton *b, const char *etiqueta, const char *nome, const QString &legenda) {
        aoClicarBotao(b, etiqueta, QString::fromLatin1(nome), [this, legenda] {
            LBLMPESQUISA_OCF->setText(legenda);
            MOSTRAR_BTPESQUISAR();
            TXTOCF->clear();
            LBLNR_OCF.clear();
            ocfLido_.clear();
            TXTOCF->setFocus(Qt::OtherFocusReason);
        });
    };
    opcao(OPTOCF, "F248093", "OPTOCF_Click", QStringLiteral("OCF .:"));
    opcao(OPTNR_OCF, "F248094", "OPTNR_OCF_Click", QStringLiteral("NR OCF .:"));
    aoTecla(TXTOCF, "F237091", QStringLiteral("TXTOCF_KeyPress"), [this](QKeyEvent *k) { return TXTOCF_KeyPress(k); });
    aoSair(TXTOCF, "D147092", QStringLiteral("TXTOCF_LostFocus"), [this] { TXTOCF_LostFocus(); });
    aoRotulo(rotuloDe("LBLMPESQUISA_OCF"), "F248096", "LBLMPESQUISA_OCF_Click", [this] {
        TXTOCF->clear();
        LBLIDtOCF.clear();
        LBLNR_OCF.clear();
        ocfLido_.clear();
        TXTOCF->setFocus(Qt::OtherFocusReason);
        MOSTRAR_BTPESQUISAR();
    });

    // Payment, company, amount and statistics.
    connect(OPFI, &cadastros::SeletorOperacao::escolhaMudou, this, [this] { MOSTRAR_BTPESQUISAR(); });
    // A term payment's forms are the next choice: their list heads the tab order.
    connect(OPFI, &cadastros::SeletorOperacao::tipoEscolhido, this, [this](qint32 tOPFI) {
        if (tOPFI == 1)
            ui::primeiroNaTabulacao(OPFI->CMBFORMA_OPFI);
    });
    OPFI->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        switch (etapa) {
        case E::Tipo: guardar(QStringLiteral("F518179"), QStringLiteral("CMBTIPO_OPFI_Click"), corpo); break;
        case E::Forma: guardar(QStringLiteral("F518182"), QStringLiteral("CMBFORMA_OPFI_Click"), corpo); break;
        case E::Operacao:
            guardar(QStringLiteral("F518185"), QStringLiteral("CMBOPERACAO_FINANCEIRA_Click"), corpo);
            break;
        default: corpo(); break;
        }
    });
    // Each caption empties its own level and those under it.
    aoRotulo(rotuloDe("LBLMTIPO_OPFI"), "F518181", "LBLMTIPO_OPFI_Click", [this] {
        OPFI->recarregar();
        MOSTRAR_BTPESQUISAR();
    });
    aoRotulo(rotuloDe("LBLMFORMA_OPFI"), "F518184", "LBLMFORMA_OPFI_Click", [this] {
        OPFI->limparForma();
        MOSTRAR_BTPESQUISAR();
    });
    aoRotulo(rotuloDe("LBLMOPFI"), "F518187", "LBLMOPFI_Click", [this] {
        OPFI->limparOperacao();
        MOSTRAR_BTPESQUISAR();
    });
    aoEscolher(CMBEMPRESA, "F518191", "CMBEMPRESA_Click", [this, codigoDe] {
        LBLCE = CMBEMPRESA->currentText() == u"TODAS" ? QString()
                                                       : codigoDe(CMBEMPRESA, "SIS_RS_EMPRESA", "FANTASIA", "CRS");
        MOSTRAR_BTPESQUISAR();
    });
    aoRotulo(rotuloDe("LBLMRECEITA_EMPRESA"), "F518192", "LBLMRECEITA_EMPRESA_Click", [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        LBLCE.clear();
    });
    connect(TXTVALOR, &QLineEdit::textEdited, this, [this] { MOSTRAR_BTPESQUISAR(); });
    connect(TXTNR_PCFOR, &QLineEdit::textEdited, this, [this] { MOSTRAR_BTPESQUISAR(); });
    // Digits and one comma; Enter does nothing more.
    aoTecla(TXTVALOR, "F-0192-00013", QStringLiteral("TXTVALOR_KeyPress"), [this](QKeyEvent *k) {
        if (k->text().isEmpty())
            return false;
        return texto::FILTRAR_TECLA_VALOR(ui::eventos::codigoTecla(k), TXTVALOR->text()) != texto::TeclaValor::Aceitar;
    });
    aoRotulo(rotuloDe("LBLMvFATURA"), "F-0192-00013", "LBLMvFATURA_Click", [this] { TXTVALOR->clear(); });
    aoEscolher(CMBCENTRO_CUSTO, "F518134", "CMBCENTRO_CUSTO_Click", [this, codigoDe] {
        LBLCCC->setText(codigoDe(CMBCENTRO_CUSTO, "ADM_ESTATISTICA_CENTROCUSTO", "CENTRO_CUSTO", "CCC"));
        MOSTRAR_BTPESQUISAR();
    });
    aoEscolher(CMBNOME_GASTO, "F518136", "CMBNOME_GASTO_Click", [this, codigoDe] {
        LBLcGD->setText(codigoDe(CMBNOME_GASTO, "FINZTR_DESPESA_GASTO", "NOME_GASTO", "cGD"));
        MOSTRAR_BTPESQUISAR();
    });
    aoEscolher(CMBNOME_DESPCOD, "F518140", "CMBNOME_DESPCOD_Click", [this, codigoDe] {
        LBLTPD->setText(codigoDe(CMBNOME_DESPCOD, "finztr_despesa_despcod", "NOME_DESPCOD", "TPD"));
        MOSTRAR_BTPESQUISAR();
    });
    aoRotulo(rotuloDe("LBLMCCUSTO"), "F518135", "LBLMCCUSTO_Click", [this] {
        CMBCENTRO_CUSTO->setCurrentIndex(-1);
        LBLCCC->clear();
    });
    aoRotulo(rotuloDe("LBLMGASTO"), "F518138", "LBLMGASTO_Click", [this] {
        CMBNOME_GASTO->setCurrentIndex(-1);
        LBLcGD->clear();
    });
    aoRotulo(rotuloDe("LBLMDESPCOD"), "F518114", "LBLMDESPCOD_Click", [this] {
        CMBNOME_DESPCOD->setCurrentIndex(-1);
        LBLTPD->clear();
    });

    // The date filter: a kind chosen shows its own inputs only; the lists take no
    // typing, the boxes digits; Enter in the start box goes on to the end box.
    using V = Evento;
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, QStringLiteral("F518031")},
                              {V::CMBDATA_Click, QStringLiteral("F518033")},
                              {V::LBLMFILTRAR_Click, QStringLiteral("F518039")},
                              {V::LBLMSEL_Click, QStringLiteral("F518040")},
                              {V::LBLMDATA_Click, QStringLiteral("F518041")},
                              {V::LBLINICIO_Click, QStringLiteral("F518042")},
                              {V::LBLFIM_Click, QStringLiteral("F518043")},
                              {V::MSKDATA_KeyPress, QStringLiteral("F518044")},
                              {V::MSKDATA_LostFocus, QStringLiteral("F518045")},
                              {V::MSKDATAINICIO_KeyPress, QStringLiteral("F518046")},
                              {V::MSKDATAINICIO_LostFocus, QStringLiteral("F518047")},
                              {V::MSKDATAFIM_KeyPress, QStringLiteral("F518048")},
                              {V::MSKDATAFIM_LostFocus, QStringLiteral("F518049")}},
                .atualizar = [this] { MOSTRAR_BTPESQUISAR(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .teclasDoBloco = true});
}

} // namespace arv::compras
