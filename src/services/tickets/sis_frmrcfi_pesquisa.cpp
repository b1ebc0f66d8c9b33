// The ticket screen's search, its list and the blank form.
#include "services/tickets/sis_frmrcfi.h"

#include "core/db/configuracao.h"
#include "core/print/escolha_impressora.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/filtro_parte.h"
#include "services/tickets/rcfi_dados.h"
#include "services/tickets/rcfi_formulario.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::servicos {

namespace {

using A = ui::Grade::Alinhamento;

// The list's columns: caption, width in twips, alignment.
constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"RCFI", 1000, A::EsquerdaCentro},
    {u"TIPO RCFI", 1500, A::EsquerdaCentro},
    {u"STATUS", 1300, A::CentroCentro},
    {u"RECADO USUARIO", 5000, A::EsquerdaCentro},
    {u"PSE-PROCESSO ARVENTIS ", 5000, A::EsquerdaCentro},
    {u"PRC-PROCEDIMENTO ARVENTIS", 5000, A::EsquerdaCentro},
    {u"TOP-TOPICO ARVENTIS ", 5000, A::EsquerdaCentro},
    {u"ASSUNTO", 5000, A::EsquerdaCentro},
    {u"MODULO", 5000, A::EsquerdaCentro},
    {u"FORMULARIO", 5000, A::EsquerdaCentro},
    {u"SOLICITADO POR-DATA E HORA", 4500, A::EsquerdaCentro},
    {u"DT FECHTO", 2500, A::EsquerdaCentro},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro},
};

// A picker's code when its list shows a text and its label holds a number.
std::optional<qint32> codigoEscolhido(const QComboBox *lista, const QLabel *codigo)
{
    if (lista->currentText().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint32 n = codigo->text().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

void SIS_FRMRCFI::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    // A list loaded under the old filters is not offered until the next search.
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
}

void SIS_FRMRCFI::BTPESQUISAR_Click()
{
    // On the support team's list the button loads that list again under the
    // options chosen. The search's filters, its date group among them, are not
    // on screen there: nothing of them is asked for or read.
    if (LBLPROCESSO == POSICIONAR) {
        guardar(17, QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] { CARREGAR_GRIDFLUXO_TRABALHO(); });
        mostrarAba(ABA_RESULTADO, FRARESULTADO);
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->isChecked());
        TABGERAL->setCurrentIndex(ABA_RESULTADO);
        return;
    }
    LBLPROCESSO = PESQUISAR.toString();
    if (!consistir())
        return;
    guardar(17, QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] { CARREGAR_GRIDFLUXO_TRABALHO(); });
    mostrarAba(ABA_RESULTADO, FRARESULTADO);
    FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->isChecked());
    TABGERAL->setCurrentIndex(ABA_RESULTADO);
}

void SIS_FRMRCFI::CMBSTATUS_Click()
{
    if (CMBSTATUS->currentText().isEmpty())
        return;
    // Each entry carries its own code: a text another status shares (a deleted one
    // included) would narrow the search by a status not on screen.
    LBLSPS->setText(QString::number(CMBSTATUS->currentData().toInt()));
    guardar(QStringLiteral("D-0147-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { ATUALIZAR_PESQUISA(); });
}

void SIS_FRMRCFI::LBLMSPS_Click()
{
    CMBSTATUS->setCurrentIndex(-1);
    LBLSPS->clear();
    CMBSTATUS->setFocus();
}

void SIS_FRMRCFI::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    GRIDDADOS->definirCabecalhos(kColunas);
}

void SIS_FRMRCFI::CARREGAR_GRIDFLUXO_TRABALHO()
{
    guardar(16, QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"), [this] { AJUSTAR_GRIDFLUXO_TRABALHO(); });
    FiltroRcfi f;
    if (LBLPROCESSO == POSICIONAR) {
        f.lista = FiltroRcfi::Lista::Posicionar;
        if (OPTCES->isChecked())
            f.tipos = {4};
        else if (OPTUSUARIO->isChecked()) {
            if (OPTUSUARIO_CORRIGIR->isChecked())
                f.tipos = {1};
            else if (OPTUSUARIO_IMPLEMENTAR->isChecked())
                f.tipos = {2};
            else if (Option3->isChecked())
                f.tipos = {3};
            else
                f.tipos = {1, 2, 3};
        }
    } else {
        f.ast = codigoEscolhido(CMBDOC_AST, LBLAST);
        f.top = codigoEscolhido(CMBDOC_TOPICO, LBLTOP);
        f.prc = codigoEscolhido(CMBDOC_PROCEDIMENTO, LBLTPPAST);
        f.sps = codigoEscolhido(CMBSTATUS, LBLSPS);
        const partes::ParteFiltro parte = partes::parteDoFiltro(*PAINEL, false);
        f.idtRS = parte.idtRS;
        f.crs = parte.crs;
        if (!CMBDATA->currentText().isEmpty())
            f.colunaData = CMBFILTRO->currentText() == u"Data Emissão" ? QStringLiteral("DT_EM")
                                                                        : QStringLiteral("DT_FIM");
        f.datas = entradasDatas();
        f.hoje = sessao().data;
    }
    const std::vector<QStringList> linhas = listaRcfi(f);
    if (linhas.empty())
        return;
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->show();
}

void SIS_FRMRCFI::OPCAO_LISTA_Click()
{
    BTPESQUISAR->show();
    FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->isChecked());
}

void SIS_FRMRCFI::GRIDDADOS_Click()
{
    if (GRIDDADOS->linhasDados() == 0 || GRIDDADOS->linhaAtual() < 1)
        return;
    // A ticket deleted elsewhere since the list was read is not opened: the screen
    // would show the ticket opened before it under its number.
    const QString rcfi = GRIDDADOS->texto(GRIDDADOS->linhaAtual(), 0);
    bool ok = false;
    const qint32 n = rcfi.toInt(&ok);
    if (!ok || !lerTicketRcfi(n)) {
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        return;
    }
    LBLRCFI->setText(rcfi);
    reiniciarEm(SEL_POSICAO);
}

void SIS_FRMRCFI::BTRCFIOFF_Click()
{
    bool encerrado = false;
    guardar(QStringLiteral("Y-0243-00087"), QStringLiteral("RELATORIO_REL_RMX_ENVIO_SERV"), [&encerrado] {
        // On the run's current printer: the blank form chooses none of its own.
        impressao::imprimirNaAtual(QStringLiteral("RCFI_OFF"), [&encerrado](impressao::EscritorPagina &e) {
            RELATORIO_REL_RMX_ENVIO_SERV(e);
            encerrado = true;
        });
    });
    // Told only once the page writer ended the document.
    if (encerrado)
        ui::MSG(QStringLiteral("Relatorio Impresso Com Sucesso"), QString(), this);
}

} // namespace arv::servicos
