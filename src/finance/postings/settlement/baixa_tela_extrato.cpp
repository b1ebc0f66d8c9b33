// The settlement screen's bank statement: the file read, each line matched
// against the open titles, and the titles offered for a line without a match.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace baixa_tela;
using texto::Dinheiro;
namespace b = baixa;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ajustarGridImporta()
{
    using A = ui::Grade::Alinhamento;
    // The statement's date shows whole ("DD/MM/YYYY" with the cell's margins).
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ITEM", 1000, A::CentroCentro},        {u"OBSERVAÇÃO DO EXTRATO", 4000, A::EsquerdaCentro},
        {u"DOCUMENTO", 2500, A::EsquerdaCentro}, {u"VENCTO", 1400, A::EsquerdaCentro},
        {u"DEPOSITO", 1300, A::EsquerdaCentro},  {u"SAQUE", 1300, A::EsquerdaCentro},
        {u"NR CHEQUE", 1300, A::EsquerdaCentro}, {u"NR BOLETO", 1300, A::EsquerdaCentro},
        {u"NR AUTO", 1300, A::EsquerdaCentro},   {u"PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"STATUS", 1200, A::EsquerdaCentro},    {u"FAT/DUPL", 1200, A::EsquerdaCentro},
        {u"PARCELA", 1200, A::EsquerdaCentro},   {u"TIPO RAZÃO", 1800, A::EsquerdaCentro},
        {u"RAZÃO SOCIAL", 5000, A::EsquerdaCentro}, {u"BAIXAR", 1000, A::EsquerdaCentro}};
    GRIDIMPORTA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTIMPORTAR_Click()
{
    LBLPROCESSO = modo::IMPORTAR.toString();
    if (!consistir())
        return;
    if (CMBTIPODEARQUIVO->currentText() != u"*.TXT")
        return;
    const std::optional<b::Extrato> e = b::lerArquivoExtrato(TXTARQUIVO->text());
    if (!e) {
        ui::MSG(QStringLiteral("NÃO FOI POSSIVEL LER O ARQUIVO ") + TXTARQUIVO->text(), QStringLiteral("ATENÇÃO"), this);
        return;
    }
    if (e->recusa) {
        ui::MSG(*e->recusa, QStringLiteral("ATENÇÃO"), this);
        return;
    }
    if (!e->erros.isEmpty())
        ui::MSG(b::textoLinhasNaoLidas(e->erros), QStringLiteral("ATENÇÃO"), this);
    const std::vector<b::LinhaExtrato> &extrato = e->linhas;
    const std::vector<b::Casamento> casamentos = b::conciliarExtrato(extrato);
    ajustarGridImporta();
    std::vector<QStringList> linhas;
    linhas.reserve(extrato.size());
    for (size_t i = 0; i < extrato.size(); ++i) {
        const b::LinhaExtrato &l = extrato[i];
        const b::Casamento &c = casamentos[i];
        const bool deposito = l.valor > Dinheiro();
        const bool saque = l.valor < Dinheiro();
        linhas.push_back({QString::number(i + 1), l.descricao, QString(), l.data, deposito ? l.valorTexto : QString(),
                          saque ? (-l.valor).formatar() : QString(), QString(), QString(), QString(), QString(),
                          deposito ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO"),
                          c.achou ? QString::number(c.titulo) : QString(), c.NR_PAR, c.tipoRazao, c.razaoSocial,
                          c.achou ? QStringLiteral("SIM") : QStringLiteral("VER")});
    }
    GRIDIMPORTA->adicionarLinhas(linhas);
    for (int r = 1; r < GRIDIMPORTA->linhas(); ++r) {
        const QColor cor = GRIDIMPORTA->texto(r, 15) == u"SIM" ? QColor(0, 255, 0) : QColor(255, 192, 192);
        for (int c = 0; c < GRIDIMPORTA->colunas(); ++c)
            if (QTableWidgetItem *item = GRIDIMPORTA->item(r - 1, c))
                item->setBackground(cor);
    }
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(extrato.size())));
    LBLTOTALDEPOSITO->setText(e->depositos.formatar());
    LBLTOTALSAQUE->setText(e->saques.formatar());
    BTIMPORTAR->hide();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEM PARA SELECIONAR O REGISTRO PARA CONCILIAÇÃO"));
    mostrarAba(Conciliar, true);
    TABGERAL->setCurrentIndex(Conciliar);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::GRIDIMPORTA_Click(int linha)
{
    if (linha < 1 || linha >= GRIDIMPORTA->linhas() || GRIDIMPORTA->texto(linha, 15) != u"VER")
        return;
    const QString status = GRIDIMPORTA->texto(linha, 10);
    if (status != u"CREDITO" && status != u"DEBITO")
        return;
    LBLTIPO = status;
    LBLvVALOR->setText(GRIDIMPORTA->texto(linha, status == u"CREDITO" ? 4 : 5));
    // The open titles of the line's side, with the search panel's own filters.
    if (CMBOPCAO_PESQUISA->count() == 0) {
        CMBOPCAO_PESQUISA->addItem(QStringLiteral("TUDO"));
        CMBORDENAR->addItem(QStringLiteral("Data de Vencto"));
        CMBGRID->addItem(QStringLiteral("NORMAL"));
    }
    CARREGAR_GRIDPDCIA();
}

} // namespace arv::lancamentos
