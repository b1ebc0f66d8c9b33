#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QLabel;

namespace arv::tesouraria {

// What the commission payment hands to the direct payment of payables.
struct PagamentoDireto {
    QString operador, caixa, NR_OPCXA, controle;
    QDate emissao;
    QString tipoRazao, razaoSocial, codigoRazao, especie;
    QString vencimento, valor, moeda, sigla, cotacao;
};

// "PAGAMENTO DIRETO CONTAS A PAGAR": the suite's direct payment of a payable at the
// cash desk belongs to another module; this stand-in shows the payable it is
// handed, so the cashier pays it there. Nothing comes back.
class FINANCEIRO_FRMPAGAMENTO_DIRETO final : public QDialog {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMPAGAMENTO_DIRETO(const PagamentoDireto &d, QWidget *pai = nullptr);

    QLabel *valor(const QString &nome) const;
};

// "TIPO DE DESPESA": the statistics module keeps the expense types; this stand-in
// shows those the commission screen can choose from, with their cost centre and
// spend class. The screen reads the types again when it closes.
class FINANCEIRO_FRMTIPO_DESPESA final : public QDialog {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMTIPO_DESPESA(QWidget *pai = nullptr);
};

} // namespace arv::tesouraria
