// The registry report driven through its widgets as the main menu opens it: its
// three modes, the contract price list with the branch picker's group, a date typed
// in part, no row found and the export read back; the pending items listed, printed
// (a printer-dialog cancel, then two copies, by client or not) and grouped from the
// screen session's work rows; "Cancelar" clearing every filter; leaving drops the rows.
#include "teste_main.h"

#include "fixture_relatorio_cadastro.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::relatorios::cadastro;
using namespace Qt::Literals::StringLiterals;
using Tela = SIS_FRMRELATORIO_CADASTRO_FIN;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList itens(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s}; }
};

class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
    }
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};

class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override { return resposta; }
    std::optional<impressao::Escolha> resposta;
};

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

bool impresso(const impressao::EscritorGravador &e, const QString &texto)
{
    for (const auto &o : e.textos())
        if (o.texto == texto)
            return true;
    return false;
}

void digitar(ui::CaixaMascara *c, const QString &texto)
{
    c->setFocus();
    c->setCursorPosition(0);
    QTest::keyClicks(c, texto);
}

int linhasDaSessao(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.valor(u"SELECT COUNT(*) FROM zxtemp_relderec WHERE nLOG = ?"_s, {nLOG}).value_or(QString()).toInt();
}

} // namespace

class tst_SisFrmRelatorioCadastroFin : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    Tela *t = nullptr;
    SemImpressoras impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    AbridorGravador abridor_;

    void abrir()
    {
        abrirSisFrmRelatorioCadastroFin(sessao_, nullptr);
        t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
    }

    void relatorio(const QString &passo, const QString &nome)
    {
        teste::escolher(t->CMBSEL, passo);
        teste::escolher(t->CMBOPCAO, nome);
    }

    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    // The contract price list of the head office and its branches searched on
    // 10/03/2025: three rows.
    void pesquisarContratosDoDia()
    {
        abrir();
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        escolherCliente(u"OFICINA CENTRAL LTDA"_s, "OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        digitar(t->MSKDATA, u"10032025"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
    }

    // A client; for a head office, the choice the branch picker is given.
    void escolherCliente(const QString &nome, const char *opcao = "OPTMATRIZ")
    {
        servicos().navegador.aoAbrir([opcao](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            f->findChild<QRadioButton *>(QString::fromLatin1(opcao))->click();
            f->BtConfirma->click();
            return d->result();
        });
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
    }

    // The expense report's step offered under this screen's procedure while a test runs.
    [[nodiscard]] auto oferecerPassoDespesa()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET PRC = 72001 WHERE PSE = 2804"_s);
        return qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET PRC = 91001 WHERE PSE = 2804"_s);
        });
    }

private Q_SLOTS:
    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        abrir();
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.NR_LOG = 86;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2025, 8, 1);
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
        ui::AbridorArquivo::instalar(&abridor_);
    }

    void cleanupTestCase()
    {
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
        ui::AbridorArquivo::instalar(nullptr);
    }

    void init()
    {
        teste::cadastro::carregar();
        servicos().limpar();
        saida_.impressos.clear();
        abridor_.abertos.clear();
        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 1};
    }

    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        servicos().limpar();
    }

    void modos()
    {
        abrir();
        QCOMPARE(t->windowTitle(), u"RELATORIOS CADASTRO FINANCEIRO"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
        QVERIFY(t->FRADADOS->isVisible() && !t->TABGERAL->isVisible() && !t->CMBOPCAO->isVisible());
        QVERIFY(t->BtSair->isVisible() && t->BTAJUDA->isVisible() && !t->BTCANCELAR->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible() && !t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
        QCOMPARE(itens(t->CMBSEL), (QStringList{u"D-PENDENCIA DE CLIENTE"_s, u"TABELA DE VALORES CONTRATO"_s}));
        teste::escolher(t->CMBSEL, u"D-PENDENCIA DE CLIENTE"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s);
        QCOMPARE(itens(t->CMBOPCAO), (QStringList{u"D01-PENDENCIA FISCAL"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s}));
        QVERIFY(t->BTCANCELAR->isVisible());
        // D01 offers the search once an order is chosen; D02 at once.
        teste::escolher(t->CMBOPCAO, u"D01-PENDENCIA FISCAL"_s);
        QCOMPARE(t->LBLcREL, u"47"_s);
        // The synthetic page is on from the start, its grouping out of sight until chosen.
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"PESQUISA"_s, u"Relatorio Sintético"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISA));
        QVERIFY(t->OPTANALITICO->isChecked() && t->FRAAGRUPAMENTO->isHidden());
        QVERIFY(t->FRAPENDENCIA->isVisible() && t->FRAPRODUTO->isVisible() && t->FRARELATORIO->isVisible());
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
        QCOMPARE(t->CMBORDENAR->currentText(), u"TEMPO"_s);
        QCOMPARE(itens(t->CMBORDENAR).size(), 6);
        QCOMPARE(itens(t->PAINEL->CMBTIPORAZAO), QStringList{u"CLIENTE"_s});
        QVERIFY(!t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBORDENAR, u"PRODUTO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBOPCAO, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        QCOMPARE(t->LBLcREL, u"45"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The synthetic form brings its grouping page forward.
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"PESQUISA"_s, u"Relatorio Sintético"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::SINTETICO));
        QVERIFY(t->FRAAGRUPAMENTO->isVisible());
        teste::retratar(*t, u"relatorio_cadastro_pendencias"_s);
        // The contract list has no pending filters and no entry-note date; a new report
        // starts in the analytic form, with no party type shown.
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        QCOMPARE(t->LBLcREL, u"37"_s);
        QVERIFY(!t->FRAPENDENCIA->isVisible() && !t->FRAPRODUTO->isVisible());
        QVERIFY(t->FRARELATORIO->isVisible() && t->OPTANALITICO->isChecked());
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"PESQUISA"_s, u"Relatorio Sintético"_s}));
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(itens(t->PAINEL->CMBTIPORAZAO), QStringList{u"CLIENTE"_s});
        QCOMPARE(itens(t->CMBFILTRO), QStringList{u"EMISSÃO"_s});
        QVERIFY(t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"relatorio_cadastro_tabela"_s);
        // The synthetic form asks for a grouping for this list too.
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        QCOMPARE(itens(t->CMBFILTRO), QStringList{u"EMISSÃO"_s});
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto().left(40), u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE A"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QVERIFY(t->FRADADOS->isVisible() && !t->TABGERAL->isVisible());
    }

    // The step choice and the filling of the report list are registered under this
    // screen's own tags and names.
    void falhaNaEscolhaDoPasso_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("passo ilegivel") << u"arventis_doc_pse_processo"_s << u"S720124"_s << u"CMBSEL_Click"_s;
        QTest::newRow("relatorios ilegiveis") << u"arventis_doc_relatorio_pse"_s << u"S720004"_s
                                              << u"CMBOPCAO_Click"_s;
    }
    void falhaNaEscolhaDoPasso()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        abrir();
        teste::limparRegistroErros();
        const QString fora = u"tst_fora_"_s + tabela;
        teste::renomearTabelaDoc(tabela, fora);
        const auto voltar = qScopeGuard([&] {
            teste::renomearTabelaDoc(fora, tabela);
            servicos().encerramento.limpar();
        });
        teste::escolher(t->CMBSEL, u"D-PENDENCIA DE CLIENTE"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // The group of a head office, searched and exported; a date in part; nothing found.
    // A failure inside the date check is registered under the check's own tag, and
    // the search goes no further.
    void falhaNaChecagemDeDatas()
    {
        abrir();
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        escolherCliente(u"OFICINA CENTRAL LTDA"_s, "OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        digitar(t->MSKDATA, u"10032025"_s);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            servicos().encerramento.limpar();
        });
        pesquisar();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"S720125"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
    }

    void tabelaContrato()
    {
        abrir();
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        escolherCliente(u"OFICINA CENTRAL LTDA"_s, "OPTMATRIZFILIAL");
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8841"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 4);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        // The total's label keeps its caption: the contract list gives it no figure.
        QCOMPARE(t->LBLQTDE_REG->text(), u"QTDE  TOTAL"_s);
        QVERIFY(t->LBLQTDE_REG->isVisible());
        QCOMPARE(t->GRIDDADOS->texto(3, 4), u"PN-SUL-1"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 5), u"1.234,56"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        // Offered, with no print behind it.
        QVERIFY(t->BtImp->isVisible() && !t->BtImp->isEnabled());
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"relatorio_cadastro_contratos"_s);
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        const std::optional<planilha::PlanilhaLida> p = planilha::lerPlanilha(abridor_.abertos.front());
        QVERIFY(p);
        QCOMPARE(p->texto(1, 2), u"RELATORIO CADASTRO FINANCEIRO"_s);
        QCOMPARE(p->texto(3, 2), u"NR CTRATO"_s);
        QCOMPARE(p->texto(4, 4), u"FONTE CHAVEADA"_s);
        QCOMPARE(p->texto(5, 6), u"1.234,56"_s);
        QCOMPARE(p->texto(6, 9), t->PAINEL->LBLRAZAOSOCIAL->text());
        QVERIFY(p->texto(6, 9).startsWith(u"OFICINA CENTRAL LTDA"_s));
        QCOMPARE(p->texto(6, 10), u"CONTRATO EM ANDAMENTO"_s);

        // A day typed in part is refused before the search.
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible() && !t->BTEXCEL->isVisible());
        QVERIFY(!abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
        digitar(t->MSKDATA, u"1003"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        QCOMPARE(t->GRIDDADOS->linhas(), 4);
        digitar(t->MSKDATA, u"10032025"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        // A day without contracts.
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        digitar(t->MSKDATA, u"11032025"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s);
        QVERIFY(!t->BTEXCEL->isVisible() && !t->BtImp->isVisible());
        QVERIFY(!abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
    }

    // The period boxes carry no check of their own on leaving: an impossible start
    // stays as typed, and only the search refuses it, with the date check's own
    // message, the text still there to mend.
    void periodoRecusadoSoNaPesquisa()
    {
        abrir();
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        escolherCliente(u"OFICINA CENTRAL LTDA"_s, "OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        digitar(t->MSKDATAINICIO, u"31022025"_s);
        servicos().mensagens.limpar();
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        digitar(t->MSKDATAFIM, u"10032025"_s);
        QTest::keyClick(t->MSKDATAFIM, Qt::Key_Tab);
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->MSKDATAINICIO->texto(), u"31/02/2025"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s});
        QCOMPARE(t->MSKDATAINICIO->texto(), u"31/02/2025"_s);
        QVERIFY(!abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
    }

    // A date typed over the one searched asks for a new search: the rows found
    // under the old date are neither shown, printed nor exported under the new one.
    void dataDigitadaDepoisDaPesquisa()
    {
        pesquisarContratosDoDia();
        QVERIFY(abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        digitar(t->MSKDATA, u"11"_s);
        QCOMPARE(t->MSKDATA->text(), u"11/03/2025"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible() && !t->BtImp->isVisible());
        QVERIFY(!abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
    }

    // The date column typed over after a search, to another column or erased, asks
    // for a new search as a typed date does: the rows found under the old filter go.
    void colunaDigitadaDepoisDaPesquisa()
    {
        pesquisarContratosDoDia();
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        t->CMBFILTRO->setFocus();
        t->CMBFILTRO->lineEdit()->selectAll();
        QTest::keyClick(t->CMBFILTRO->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(t->CMBFILTRO->currentText(), QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible() && !t->BtImp->isVisible());
        QVERIFY(!abas(t->TABGERAL).contains(u"RESULTADO PESQUISA"_s));
    }

    // The date column may be typed too, in capitals as every letter typed on the
    // screen: "NÃO FILTRAR" skips the date checks and filters by no date; an erased
    // one is asked for.
    void colunaDeDataDigitada()
    {
        abrir();
        relatorio(u"TABELA DE VALORES CONTRATO"_s, u"TABELA DE VALORES POR CONTRATO"_s);
        escolherCliente(u"OFICINA CENTRAL LTDA"_s, "OPTMATRIZFILIAL");
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        digitar(t->MSKDATA, u"11032025"_s);
        QVERIFY(t->CMBFILTRO->isEditable());
        t->CMBFILTRO->setFocus();
        t->CMBFILTRO->lineEdit()->selectAll();
        // Typed where the key arrives: the list, whose line box hands focus to it.
        QTest::keyClicks(t->CMBFILTRO, u"n"_s);
        QTest::sendKeyEvent(QTest::Click, t->CMBFILTRO, Qt::Key_Atilde, u"ã"_s, Qt::NoModifier);
        QTest::keyClicks(t->CMBFILTRO, u"o filtrar"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"NÃO FILTRAR"_s);
        QCOMPARE(t->CMBDATA->currentText(), u"DIA/MES/ANO"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->GRIDDADOS->linhas(), 4);

        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        digitar(t->MSKDATA, u"11032025"_s);
        t->CMBFILTRO->setFocus();
        t->CMBFILTRO->lineEdit()->selectAll();
        QTest::keyClick(t->CMBFILTRO->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(t->CMBFILTRO->currentText(), QString());
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        QVERIFY(t->CMBFILTRO->hasFocus());
    }

    // The item list printed: a cancel prints nothing and says nothing; two copies;
    // without a client "0057-RDPDREPARO", with one "0051-RDPDFISCALRSNF".
    void itensEImpressao()
    {
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D01-PENDENCIA FISCAL"_s);
        teste::escolher(t->CMBORDENAR, u"TEMPO"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 5);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"884101"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 17), u"61"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        QVERIFY(t->BtImp->isVisible() && t->BtImp->isEnabled() && t->BTEXCEL->isVisible());
        teste::retratar(*t, u"relatorio_cadastro_itens"_s);

        const size_t mensagens = servicos().mensagens.vistas().size();
        dialogo_.resposta.reset();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(saida_.impressos.empty());
        QCOMPARE(servicos().mensagens.vistas().size(), mensagens);
        QVERIFY(t->BtImp->isVisible());

        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 2};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        QVERIFY(impresso(*saida_.impressos.back(), u"0057-RDPDREPARO"_s));
        QVERIFY(impresso(*saida_.impressos.back(), u"884105"_s));
        QVERIFY(impresso(*saida_.impressos.back(),
                         u"D-PENDENCIA DE CLIENTE    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: TEMPO"_s));
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
        QVERIFY(!t->BtImp->isVisible());

        // One client with its note.
        escolherCliente(u"OFICINA CENTRAL LTDA"_s);
        QTest::keyClicks(t->TXTNOTA, u"1234"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        saida_.impressos.clear();
        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 1};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const impressao::EscritorGravador &e = *saida_.impressos.front();
        QVERIFY(impresso(e, u"0051-RDPDFISCALRSNF"_s));
        QVERIFY(impresso(e, u"RAZAO SOCIAL .:"_s + t->PAINEL->LBLRAZAOSOCIAL->text()));
        QVERIFY(impresso(e, u"NOTA FISCAL .:1234"_s));
        QVERIFY(impresso(e, u"D-PENDENCIA DE CLIENTE    Relatorio .: PADRÃO-+RAZAO+NOTA - Ordenadas Por .: TEMPO"_s));
        QVERIFY(!impresso(e, u"884103"_s));
    }

    // The synthetic form: the grouping check, then the session's groups listed.
    void sintetico()
    {
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA "
                 "FISCAL OU STATUS DO PROCESSO ARVENTIS (SPS), PARA REALIZAR A PESQUISA"_s);
        QCOMPARE(linhasDaSessao(t->nLOG), 0);
        t->CHKAGRP_PRODUTO->setChecked(true);
        t->CHKAGRP_STATUS->setChecked(true);
        pesquisar();
        QCOMPARE(t->AGRUPAMENTO_SINTETICO, u"+PRODUTO+STATUS"_s);
        QCOMPARE(linhasDaSessao(t->nLOG), 3);
        QCOMPARE(t->GRIDDADOS->colunas(), 6);
        QCOMPARE(t->GRIDDADOS->linhas(), 4);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"2"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"OS EM REPARO"_s);
        QCOMPARE(t->LBLQTDE_REG->text(), u"Qtde Total de Registros >> 4"_s);
        QVERIFY(t->LBLQTDE_REG->isVisible());
        // Offered, with no print behind it.
        QVERIFY(t->BtImp->isVisible() && !t->BtImp->isEnabled());
        QVERIFY(t->BTEXCEL->isVisible());
        teste::retratar(*t, u"relatorio_cadastro_sintetico"_s);
        // The party grouping is withdrawn while a party is chosen.
        escolherCliente(u"TECNOLOGIA NORTE LTDA"_s);
        QVERIFY(!t->CHKAGRP_RAZAO->isVisible());
        pesquisar();
        QCOMPARE(linhasDaSessao(t->nLOG), 1);
        QVERIFY(t->BtImp->isVisible() && !t->BtImp->isEnabled());
        // The item list that follows prints again.
        QTest::mouseClick(t->OPTANALITICO, Qt::LeftButton);
        pesquisar();
        QVERIFY(t->GRIDDADOS->linhas() > 1);
        QVERIFY(t->BtImp->isVisible() && t->BtImp->isEnabled());
        // Leaving drops the session's rows.
        const qint32 nLOG = t->nLOG;
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        t = nullptr;
        QCOMPARE(linhasDaSessao(nLOG), 0);
    }

    // The party given up, by its name or by the type's caption: the party grouping
    // comes back unticked, and the next search lists every client's pending items.
    void parteLargadaDevolveAgrupamento_data()
    {
        QTest::addColumn<bool>("pelaLegenda");
        QTest::newRow("nome") << false;
        QTest::newRow("legenda do tipo") << true;
    }
    void parteLargadaDevolveAgrupamento()
    {
        QFETCH(bool, pelaLegenda);
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        t->CHKAGRP_PRODUTO->setChecked(true);
        pesquisar();
        const int todos = linhasDaSessao(t->nLOG);
        QVERIFY(todos > 1);
        t->CHKAGRP_RAZAO->setChecked(true);
        escolherCliente(u"TECNOLOGIA NORTE LTDA"_s);
        QVERIFY(!t->CHKAGRP_RAZAO->isVisible());
        QVERIFY(!t->CHKAGRP_RAZAO->isChecked());
        pesquisar();
        QCOMPARE(linhasDaSessao(t->nLOG), 1);
        QTest::mouseClick(pelaLegenda ? t->PAINEL->LBLMTIPORAZAO : t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->CHKAGRP_RAZAO->isVisible());
        QVERIFY(!t->CHKAGRP_RAZAO->isChecked());
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible());
        pesquisar();
        QCOMPARE(linhasDaSessao(t->nLOG), todos);
        QCOMPARE(t->AGRUPAMENTO_SINTETICO, u"+PRODUTO"_s);
    }

    // A product with a second client part number: the item list shows and counts each
    // item once; the grouped list shows a group once per part number, and counts it
    // and adds its quantity once.
    void itemDeDoisPartNumbersContaUmaVez_data()
    {
        QTest::addColumn<bool>("sintetico");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QString>("total");
        QTest::newRow("item list") << false << 5 << u"Foram selecionados >> 4 Items"_s << QString();
        QTest::newRow("grouped list") << true << 6 << u"Foram selecionados >> 3 Items"_s
                                      << u"Qtde Total de Registros >> 4"_s;
    }
    void itemDeDoisPartNumbersContaUmaVez()
    {
        QFETCH(bool, sintetico);
        QFETCH(int, linhas);
        QFETCH(QString, contagem);
        QFETCH(QString, total);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD) "
                           "VALUES (8849, 'PN-CTL-02', 'PLACA CONTROLADORA - OUTRO CLIENTE', 8841)"_s);
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        teste::escolher(t->CMBORDENAR, u"TEMPO"_s);
        if (sintetico) {
            QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
            t->CHKAGRP_PRODUTO->setChecked(true);
            t->CHKAGRP_STATUS->setChecked(true);
        }
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), linhas);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
        QCOMPARE(t->LBLQTDE_REG->isVisible(), sintetico);
        if (sintetico)
            QCOMPARE(t->LBLQTDE_REG->text(), total);
        else
            QCOMPARE(t->GRIDDADOS->texto(1, 4), u"PN-CTL-01"_s);
    }

    // A listed name whose client is gone since the list was read finds no party:
    // nothing changes, and the result on screen stays.
    void nomeSemParte()
    {
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        t->CHKAGRP_PRODUTO->setChecked(true);
        pesquisar();
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s,
                         u"UPDATE sis_rs_cliente SET SIT_REG = 'X' WHERE RAZAO_SOCIAL = 'TECNOLOGIA NORTE LTDA'"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s,
                             u"UPDATE sis_rs_cliente SET SIT_REG = 'E' WHERE RAZAO_SOCIAL = 'TECNOLOGIA NORTE LTDA'"_s);
        });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"TECNOLOGIA NORTE LTDA"_s);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QVERIFY(t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
    }

    // The groups' read refused, after the session's rows were written: the grouped
    // list's own tag and name.
    void falhaNoSintetico()
    {
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D02-PENDENCIA FISCAL-SERVIÇO"_s);
        QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        t->CHKAGRP_PRODUTO->setChecked(true);
        t->CHKAGRP_STATUS->setChecked(true);
        teste::limparRegistroErros();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE ztr_status TO tst_fora_ztr_status"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_ztr_status TO ztr_status"_s);
            servicos().encerramento.limpar();
        });
        pesquisar();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"S720168"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"_s);
        QCOMPARE(linhasDaSessao(t->nLOG), 3);
    }

    // The expense report step, offered here, gives its reports their own presentation
    // lists in both forms.
    void passoProdutoSaida_data()
    {
        QTest::addColumn<QString>("relatorioNome");
        QTest::addColumn<bool>("sintetico");
        QTest::addColumn<QStringList>("relatorios");
        QTest::addColumn<int>("ordens");
        QTest::newRow("exit report, analytic")
            << u"DESPESAS POR ENTRADA E SAIDA"_s << false << QStringList{u"PADRÃO"_s, u"SAIDA"_s} << 6;
        QTest::newRow("exit report, synthetic")
            << u"DESPESAS POR ENTRADA E SAIDA"_s << true << QStringList{u"PADRÃO"_s, u"SAIDA"_s} << 6;
        QTest::newRow("product report, synthetic")
            << u"DESPESAS POR ENTRADA"_s << true << QStringList{u"PADRÃO"_s} << 6;
    }
    void passoProdutoSaida()
    {
        QFETCH(QString, relatorioNome);
        QFETCH(bool, sintetico);
        QFETCH(QStringList, relatorios);
        QFETCH(int, ordens);
        const auto voltar = oferecerPassoDespesa();
        abrir();
        relatorio(u"RELATORIO DESPESA"_s, relatorioNome);
        QCOMPARE(t->PSE.value_or(0), 2804);
        if (sintetico)
            QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"EMISSÃO"_s, u"NF ENTRADA"_s}));
        QCOMPARE(t->CMBFILTRO->currentText(), u"EMISSÃO"_s);
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
        QCOMPARE(itens(t->CMBGRID), QStringList{u"NORMAL"_s});
        QCOMPARE(itens(t->CMBRELATORIO), relatorios);
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        QCOMPARE(itens(t->CMBORDENAR).size(), ordens);
        QCOMPARE(t->CMBORDENAR->currentText(), u"TEMPO"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(sintetico ? Tela::SINTETICO : Tela::PESQUISA));
    }

    // The exit report's checks, in their order, by layout, party, note and period.
    void checagemDoRelatorioDeSaida_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("comParte");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("mensagem");
        const QString semNada = u"SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s;
        const QString semPeriodo =
            u"SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"_s;
        const QString saidaSemNota = u"NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A "
                                     "NOTA FISCAL , PARA REALIZAR A PESQUISA"_s;
        QTest::newRow("standard, nothing") << u"PADRÃO"_s << false << QString() << QString() << semNada;
        QTest::newRow("standard, a note") << u"PADRÃO"_s << false << u"1234"_s << QString() << QString();
        QTest::newRow("standard, a party") << u"PADRÃO"_s << true << QString() << QString() << semPeriodo;
        QTest::newRow("standard, a party and a month")
            << u"PADRÃO"_s << true << QString() << u"082025"_s << QString();
        QTest::newRow("exit, nothing") << u"SAIDA"_s << false << QString() << QString() << semNada;
        QTest::newRow("exit, a party") << u"SAIDA"_s << true << QString() << QString() << saidaSemNota;
        QTest::newRow("exit, a party and a note") << u"SAIDA"_s << true << u"1234"_s << QString() << QString();
    }
    void checagemDoRelatorioDeSaida()
    {
        QFETCH(QString, layout);
        QFETCH(bool, comParte);
        QFETCH(QString, nota);
        QFETCH(QString, periodo);
        QFETCH(QString, mensagem);
        const auto voltar = oferecerPassoDespesa();
        abrir();
        relatorio(u"RELATORIO DESPESA"_s, u"DESPESAS POR ENTRADA E SAIDA"_s);
        teste::escolher(t->CMBRELATORIO, layout);
        if (comParte)
            escolherCliente(u"TECNOLOGIA NORTE LTDA"_s);
        t->TXTNOTA->setText(nota);
        if (!periodo.isEmpty()) {
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
            digitar(t->MSKDATA, periodo);
        }
        teste::escolher(t->CMBORDENAR, u"PRODUTO"_s);
        servicos().mensagens.limpar();
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        // A passed check has no search of its own here: only the button goes.
        QCOMPARE(t->BTPESQUISAR->isVisible(), !mensagem.isEmpty());
    }

    // Another report of the expenses step has no orders of its own: "TEMPO" alone
    // stands in its order list, and the search is offered by the same changes as
    // for any report (a date kind, a party), not at once.
    void passoDespesaOutroRelatorio_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("order picked") << u"ordem"_s;
        QTest::newRow("date kind picked") << u"data"_s;
        QTest::newRow("party picked") << u"parte"_s;
    }
    void passoDespesaOutroRelatorio()
    {
        QFETCH(QString, acao);
        const auto voltar = oferecerPassoDespesa();
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
                         "(9947, 'DESPESAS POR CENTRO DE CUSTO', 'E'); "
                         "INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (2804, 9947, 'E')"_s);
        const auto apagar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s,
                             u"DELETE FROM arventis_doc_relatorio_pse WHERE cREL = 9947; "
                             "DELETE FROM arventis_doc_relatorio WHERE cREL = 9947"_s);
        });
        abrir();
        relatorio(u"RELATORIO DESPESA"_s, u"DESPESAS POR CENTRO DE CUSTO"_s);
        QCOMPARE(t->LBLcREL, u"9947"_s);
        QCOMPARE(itens(t->CMBORDENAR), QStringList{u"TEMPO"_s});
        QCOMPARE(t->CMBORDENAR->currentText(), u"TEMPO"_s);
        QCOMPARE(itens(t->CMBRELATORIO), QStringList{u"PADRÃO"_s});
        QVERIFY(!t->BTPESQUISAR->isVisible());
        if (acao == u"ordem")
            teste::escolher(t->CMBORDENAR, u"TEMPO"_s);
        else if (acao == u"data")
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        else
            escolherCliente(u"TECNOLOGIA NORTE LTDA"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The order read by what follows is the one the list shows, whichever path.
        QCOMPARE(t->CMBORDENAR->currentText(), u"TEMPO"_s);
    }

    // The issued pre-notes of their step read the emission date alone; another report
    // afterwards has the list to choose from again.
    void prenotasEmitidas()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES "
                         "(2801, 'A-PRENOTA', 72001, 'PRENOTAS', 'E'); "
                         "INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
                         "(9905, 'A05-PRENOTAS EMITIDAS-ANALITICO', 'E'), (9901, 'A01-EMISSÃO DE PRENOTA', 'E'); "
                         "INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES "
                         "(2801, 9905, 'E'), (2801, 9901, 'E')"_s);
        const auto voltar = qScopeGuard([&] {
            b.executarScript(u"arventis_doc"_s,
                             u"DELETE FROM arventis_doc_relatorio_pse WHERE PSE = 2801; "
                             "DELETE FROM arventis_doc_relatorio WHERE cREL IN (9901, 9905); "
                             "DELETE FROM arventis_doc_pse_processo WHERE PSE = 2801"_s);
        });
        abrir();
        relatorio(u"A-PRENOTA"_s, u"A05-PRENOTAS EMITIDAS-ANALITICO"_s);
        QCOMPARE(itens(t->CMBFILTRO), QStringList{u"DATA EMISSÃO"_s});
        QCOMPARE(t->CMBFILTRO->currentText(), u"DATA EMISSÃO"_s);
        QVERIFY(t->CMBFILTRO->isVisible() && !t->CMBFILTRO->isEnabled());
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s}));
        teste::escolher(t->CMBOPCAO, u"A01-EMISSÃO DE PRENOTA"_s);
        QVERIFY(t->CMBFILTRO->isEnabled());
    }

    // "Cancelar" clears every filter and hidden label.
    void cancelar()
    {
        abrir();
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D01-PENDENCIA FISCAL"_s);
        escolherCliente(u"TECNOLOGIA NORTE LTDA"_s);
        QTest::keyClicks(t->TXTRMR, u"8844"_s);
        teste::escolher(t->CMBSETOR, u"LABORATORIO"_s);
        teste::escolher(t->CMBFILTRO, u"NF ENTRADA"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        digitar(t->MSKDATA, u"072025"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        relatorio(u"D-PENDENCIA DE CLIENTE"_s, u"D01-PENDENCIA FISCAL"_s);
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->TXTRMR->text().isEmpty());
        QCOMPARE(t->CMBSETOR->currentIndex(), -1);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->AGRUPAMENTO_ANALITICO, u"GERAL"_s);
        teste::escolher(t->CMBORDENAR, u"TEMPO"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhas(), 5);
    }
};

ARV_TEST_MAIN(tst_SisFrmRelatorioCadastroFin)
#include "tst_sis_frmrelatorio_cadastro_fin.moc"
